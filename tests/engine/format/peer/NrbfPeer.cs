// The reference peer of our MS-NRBF reader and writer: the .NET binary formatter of Mono.
// NrbfMonoPeerTest compiles this file into Casebook.exe (so its assembly is "Casebook", the
// library our streams name) and runs it to read what our writer wrote and to write streams of
// its own for our reader. Its record classes have the kinds of members a game save holds.
//
//   mono Casebook.exe dump-sample          prints the sample record in canonical text
//   mono Casebook.exe write-sample FILE    writes the sample record
//   mono Casebook.exe dump FILE            reads a record and prints it in canonical text
//   mono Casebook.exe dump-any FILE        reads any graph and prints it (for finding faults)
//   mono Casebook.exe write-string FILE    writes the sample settings text as a root string
//   mono Casebook.exe dump-string FILE     reads a root string and prints it escaped

using System;
using System.Collections;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Linq;
using System.Reflection;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

namespace Casebook {

// Not serialisable on its own: only the surrogate can write it, as the engine's vector is.
public struct Vector3 {
    public float x, y, z;
    public Vector3(float x, float y, float z) { this.x = x; this.y = y; this.z = z; }
}

public sealed class Vector3SerializationSurrogate : ISerializationSurrogate {
    public void GetObjectData(object obj, SerializationInfo info, StreamingContext context) {
        var v = (Vector3)obj;
        info.AddValue("x", v.x);
        info.AddValue("y", v.y);
        info.AddValue("z", v.z);
    }
    public object SetObjectData(object obj, SerializationInfo info, StreamingContext context, ISurrogateSelector selector) {
        var v = (Vector3)obj;
        v.x = info.GetSingle("x");
        v.y = info.GetSingle("y");
        v.z = info.GetSingle("z");
        return v;
    }
}

[Serializable] public class PeerFlag {
    public bool Value;
    public string Description;
    public string Name;
}

[Serializable] public class PeerUnit {
    public Vector3 Position;
    public string Conversation;
}

[Serializable] public class PeerArea {
    public Dictionary<string, PeerUnit> units = new Dictionary<string, PeerUnit>();
    public Dictionary<string, PeerFlag> flags = new Dictionary<string, PeerFlag>();
}

[Serializable] public class PeerSave {
    public string Id;
    public string Version;
    public Vector3 PlayerPosition;
    public int CurrentRoom;
    public string CurrentInstance;
    public Dictionary<string, PeerArea> InstanceSaves = new Dictionary<string, PeerArea>();
    public Dictionary<string, int> inventory = new Dictionary<string, int>();
    public Dictionary<string, object> objects = new Dictionary<string, object>();
    public Dictionary<string, List<bool>> hintSaves = new Dictionary<string, List<bool>>();
    public List<string> completedInspections = new List<string>();
    public List<PeerFlag> bools = new List<PeerFlag>();
    public HashSet<string> achievements = new HashSet<string>();
    public int[] achievementProgress;
    public float ratio;
    public double precise;
    public long ticks;
    public bool finished;
    public string missing;
    public PeerFlag nothing;
    public Dictionary<string, int> emptyMap = new Dictionary<string, int>();
    public HashSet<string> emptySet = new HashSet<string>();
}

public static class Peer {
    // Must equal kSettingsText of NrbfMonoPeerTest.cpp.
    static readonly string SettingsText =
        "[{\n    \"Language\": \"Espa\u00f1ol\",\n    \"MusicVolume\": 10,\n    \"Rebinds\": \"{\\\"bindings\\\":[]}\",\n" +
        "    \"Note\": \"\u00fcber \u20ac \u4e2d\",\n    \"Padding\": \"" + new string('x', 120) + "\"\n}]";

    static PeerSave Sample() {
        var s = new PeerSave();
        s.Id = "0";
        s.Version = "0.1.0";
        s.PlayerPosition = new Vector3(1.5f, -2.25f, 100.125f);
        s.CurrentRoom = 2;
        s.CurrentInstance = "Caf\u00e9_Dock";
        var lake = new PeerArea();
        lake.units["Goose"] = new PeerUnit { Position = new Vector3(4f, 0f, -1f), Conversation = "conv_goose" };
        lake.units["Heron"] = new PeerUnit { Position = new Vector3(0f, 0f, 0f), Conversation = null };
        var cabin = new PeerArea();
        cabin.flags["door"] = new PeerFlag { Value = true, Description = "", Name = "door" };
        s.InstanceSaves["Camp_Lakeside"] = lake;
        s.InstanceSaves["Camp_Cabin"] = cabin;
        s.inventory["word_whistle"] = 1;
        s.inventory["item_key"] = 3;
        s.objects["count"] = 7;
        s.objects["label"] = "lantern";
        s.objects["flag"] = new PeerFlag { Value = false, Description = null, Name = "b_x" };
        s.objects["where"] = new Vector3(2f, 3f, 4f);
        s.objects["none"] = null;
        s.hintSaves["deduction_boat"] = new List<bool> { true, false, true };
        s.hintSaves["deduction_empty"] = new List<bool>();
        s.completedInspections.Add("inspect_pier");
        s.completedInspections.Add(null);
        s.completedInspections.Add("inspect_tent");
        s.bools.Add(new PeerFlag { Value = true, Description = string.Concat(Enumerable.Repeat("A long description. ", 8)), Name = "b_met_goose" });
        s.bools.Add(new PeerFlag { Value = false, Description = "short", Name = "b_found_key" });
        s.achievements.Add("Achievement.Scream");
        s.achievements.Add("Achievement.Swim");
        s.achievementProgress = new int[] { 1, 0, 4, 2 };
        s.ratio = 0.75f;
        s.precise = -1234.5678;
        s.ticks = 638500000000000000L;
        s.finished = true;
        return s;
    }

    static BinaryFormatter Formatter() {
        var selector = new SurrogateSelector();
        selector.AddSurrogate(typeof(Vector3), new StreamingContext(StreamingContextStates.All), new Vector3SerializationSurrogate());
        return new BinaryFormatter { SurrogateSelector = selector };
    }

    static string Quote(string s) {
        var sb = new StringBuilder("\"");
        foreach (char c in s) {
            if (c == '"' || c == '\\') sb.Append('\\').Append(c);
            else if (c == '\n') sb.Append("\\n");
            else if (c < 0x20 || c > 0x7e) sb.Append("\\u").Append(((int)c).ToString("x4"));
            else sb.Append(c);
        }
        return sb.Append('"').ToString();
    }

    static string F(float f) { return f.ToString("R", CultureInfo.InvariantCulture); }

    static string Dump(object o) {
        if (o == null) return "null";
        if (o is string) return Quote((string)o);
        if (o is bool) return (bool)o ? "true" : "false";
        if (o is float) return F((float)o) + "f";
        if (o is double) return ((double)o).ToString("R", CultureInfo.InvariantCulture);
        if (o is Vector3) { var v = (Vector3)o; return "Vector3(" + F(v.x) + ", " + F(v.y) + ", " + F(v.z) + ")"; }
        if (o.GetType().IsPrimitive) return Convert.ToString(o, CultureInfo.InvariantCulture);
        if (o is IDictionary) {
            var parts = new List<string>();
            foreach (DictionaryEntry e in (IDictionary)o) parts.Add(Dump(e.Key) + ": " + Dump(e.Value));
            return "map{" + string.Join(", ", parts) + "}";
        }
        if (o is IEnumerable) {
            var parts = new List<string>();
            foreach (object e in (IEnumerable)o) parts.Add(Dump(e));
            string kind = o is Array ? "array" : o.GetType().Name.StartsWith("HashSet") ? "set" : "list";
            return kind + "[" + string.Join(", ", parts) + "]";
        }
        var fields = Fields(o.GetType()).Select(f => f.Name + "=" + Dump(f.GetValue(o)));
        return o.GetType().Name + "{" + string.Join(", ", fields) + "}";
    }

    static IEnumerable<FieldInfo> Fields(Type t) {
        return t.GetFields(BindingFlags.Instance | BindingFlags.Public | BindingFlags.NonPublic).OrderBy(f => f.MetadataToken);
    }

    static string DumpRoot(PeerSave s) {
        var sb = new StringBuilder();
        foreach (var f in Fields(typeof(PeerSave))) sb.Append(f.Name).Append(" = ").Append(Dump(f.GetValue(s))).Append('\n');
        return sb.ToString();
    }

    public static int Main(string[] args) {
        try {
            switch (args[0]) {
                case "dump-sample":
                    Console.Write(DumpRoot(Sample()));
                    return 0;
                case "write-sample":
                    using (var f = File.Create(args[1])) Formatter().Serialize(f, Sample());
                    return 0;
                case "dump": {
                    object root;
                    using (var f = File.OpenRead(args[1])) root = Formatter().Deserialize(f);
                    Console.Write(DumpRoot((PeerSave)root));
                    return 0;
                }
                case "dump-any": {
                    object root;
                    using (var f = File.OpenRead(args[1])) root = Formatter().Deserialize(f);
                    Console.Write(Dump(root) + "\n");
                    return 0;
                }
                case "write-string":
                    using (var f = File.Create(args[1])) Formatter().Serialize(f, SettingsText);
                    return 0;
                case "dump-string": {
                    object root;
                    using (var f = File.OpenRead(args[1])) root = Formatter().Deserialize(f);
                    Console.Write(Quote((string)root) + "\n");
                    return 0;
                }
            }
            Console.Error.WriteLine("unknown mode " + args[0]);
            return 2;
        } catch (Exception e) {
            Console.Error.WriteLine(e.ToString());
            return 1;
        }
    }
}

}
