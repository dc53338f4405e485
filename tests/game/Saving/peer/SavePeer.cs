// The reference peer of the game's save files: Mono's binary formatter with the game's record
// classes, declared as the game declares them. SaveFormatMonoPeerTest compiles this file into
// Casebook.exe (assembly "Casebook", the library our streams name) and runs it on the files the
// game writes; files are Base64 text of the stream, as the phone's platform layer stores them.
//
//   mono Casebook.exe dump-sample            prints the sample save in canonical text
//   mono Casebook.exe write-sample FILE      writes the sample save
//   mono Casebook.exe write-lacking FILE     writes a save whose stores are all missing (null)
//   mono Casebook.exe dump FILE              reads a save and prints it in canonical text
//   mono Casebook.exe write-string FILE TXT  writes the UTF-8 text of TXT as a root string
//   mono Casebook.exe dump-string FILE       reads a root string and prints it escaped
//   mono Casebook.exe bench FILE N           times N writes and N reads of the save in FILE

using System;
using System.Collections;
using System.Collections.Generic;
using System.Diagnostics;
using System.Globalization;
using System.IO;
using System.Linq;
using System.Reflection;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

namespace Casebook {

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

[Serializable] public class SaveData {}
[Serializable] public class BaseUnitData : SaveData { public Vector3 Position; }
[Serializable] public class NPCUnitData : BaseUnitData { public string Conversation; }
[Serializable] public class PushableUnitData : BaseUnitData { public Vector3 Rotation; }
[Serializable] public class OnEnterData : SaveData { public bool On; public bool HasTriggered; }
[Serializable] public class DoorSaveData : SaveData { public bool Locked; }

[Serializable] public class InstanceSave {
    public Dictionary<string, NPCUnitData> npcSaves = new Dictionary<string, NPCUnitData>();
    public Dictionary<string, OnEnterData> onEnterSaves = new Dictionary<string, OnEnterData>();
    public Dictionary<string, DoorSaveData> doorSaves = new Dictionary<string, DoorSaveData>();
    public Dictionary<string, PushableUnitData> pushObjSaves = new Dictionary<string, PushableUnitData>();
}

[Serializable] public class StateBoolData { public bool Value; public string Description; public string Name; }
[Serializable] public class DeductionWorkSave { public List<string> currentWords; public bool Completed; }
[Serializable] public class SuspectCharacter {
    public bool isMet;
    public string firstName;
    public string lastName;
    public List<bool> foundsAttributes;
}

[Serializable] public class GameSave {
    public string Id;
    public string Version;
    public string DateAndTime;
    public Vector3 PlayerPosition;
    public int CurrentRoom;
    public string CurrentInstance;
    public Dictionary<string, InstanceSave> InstanceSaves;
    public Dictionary<string, int> inventory;
    public Dictionary<string, string> conversationStarts;
    public Dictionary<string, int> conversationPlays;
    public Dictionary<string, DeductionWorkSave> deductionSheets;
    public Dictionary<string, SuspectCharacter> suspectCharacters;
    public List<string> completedInspections;
    public List<StateBoolData> bools;
    public HashSet<string> achievements;
    public Dictionary<string, List<bool>> interrogationSaves;
    public int[] achievementProgress;
    public Dictionary<string, List<bool>> hintSaves;
}

public static class Peer {
    // Must equal BuildSampleSave() of SaveSample.cpp, keys in the same (unsorted) order; an empty
    // deduction blank is none.
    static GameSave Sample() {
        var lake = new InstanceSave();
        lake.npcSaves["Heron"] = new NPCUnitData { Position = new Vector3(0f, 0f, 0f), Conversation = "" };
        lake.npcSaves["Goose"] = new NPCUnitData { Position = new Vector3(4f, 0f, -1f), Conversation = "conv_goose" };
        lake.onEnterSaves["JettyVolume"] = new OnEnterData { On = true, HasTriggered = false };
        lake.doorSaves["HutDoor"] = new DoorSaveData { Locked = true };
        lake.pushObjSaves["velt2_lak_beachBall01"] = new PushableUnitData { Position = new Vector3(1f, 2f, 3.5f), Rotation = new Vector3(0f, 90f, -45.25f) };
        return new GameSave {
            Id = "0",
            Version = "0.1.0",
            DateAndTime = "06/30/2025 14:05:09",
            PlayerPosition = new Vector3(1.5f, -2.25f, 100.125f),
            CurrentRoom = 0,
            CurrentInstance = "Velt2_Reception",
            InstanceSaves = new Dictionary<string, InstanceSave> { { "Velt2_Reception", new InstanceSave() }, { "Velt2_Lake", lake } },
            inventory = new Dictionary<string, int> { { "Word_Lantern", 3 }, { "Item_BirthdayLetter", 1 } },
            conversationStarts = new Dictionary<string, string> { { "ACT1_lake", "" }, { "ACT1_reception", "section_2" } },
            conversationPlays = new Dictionary<string, int> { { "ACT1_reception", 2 }, { "ACT1_lake", 0 } },
            deductionSheets = new Dictionary<string, DeductionWorkSave> {
                { "Velt2_deduction_reception", new DeductionWorkSave { currentWords = new List<string> { "Word_Velt", null, "Word_Lantern" }, Completed = false } } },
            suspectCharacters = new Dictionary<string, SuspectCharacter> {
                { "Velt2_CharBeaverMom", new SuspectCharacter { isMet = true, firstName = "Word_FirstName_BeaverMom", lastName = "", foundsAttributes = new List<bool> { true, false, true } } } },
            completedInspections = new List<string> { "velt2_InspectionObject_GuestBook", "InspectionObject_Croc" },
            bools = new List<StateBoolData> {
                new StateBoolData { Value = true, Description = "Caf\u00e9 s\u00fc\u00df \u20ac \u4e2d", Name = "b_velt2_met_beavers" },
                new StateBoolData { Value = false, Description = "", Name = "b_velt2_act3" } },
            achievements = new HashSet<string> { "Achievement.Time", "Achievement.Scream" },
            interrogationSaves = new Dictionary<string, List<bool>> { { "Questions_Cat", new List<bool> { true, false } } },
            achievementProgress = new int[] { 1, 0, 4, 2 },
            hintSaves = new Dictionary<string, List<bool>> { { "Velt2_deduction_reception", new List<bool> { false, true, true } } },
        };
    }

    // An early save: every store missing, as a record written before those stores existed.
    static GameSave Lacking() {
        return new GameSave { Id = "0", CurrentInstance = "Velt2_Bedroom", PlayerPosition = new Vector3(2f, 0f, 1f) };
    }

    static BinaryFormatter Formatter() {
        var selector = new SurrogateSelector();
        selector.AddSurrogate(typeof(Vector3), new StreamingContext(StreamingContextStates.All), new Vector3SerializationSurrogate());
        return new BinaryFormatter { SurrogateSelector = selector };
    }

    static byte[] Serialize(object root) {
        using (var memory = new MemoryStream()) {
            Formatter().Serialize(memory, root);
            return memory.ToArray();
        }
    }

    static object Deserialize(byte[] bytes) {
        using (var memory = new MemoryStream(bytes)) return Formatter().Deserialize(memory);
    }

    static void WriteSlot(string path, object root) { File.WriteAllText(path, Convert.ToBase64String(Serialize(root))); }
    static byte[] ReadSlotBytes(string path) { return Convert.FromBase64String(File.ReadAllText(path)); }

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
        return t.GetFields(BindingFlags.Instance | BindingFlags.Public | BindingFlags.NonPublic).OrderBy(f => f.Name, StringComparer.Ordinal);
    }

    static string DumpRoot(GameSave s) {
        var sb = new StringBuilder();
        foreach (var f in typeof(GameSave).GetFields(BindingFlags.Instance | BindingFlags.Public).OrderBy(f => f.MetadataToken))
            sb.Append(f.Name).Append(" = ").Append(Dump(f.GetValue(s))).Append('\n');
        return sb.ToString();
    }

    static void Bench(string path, int count) {
        var save = (GameSave)Deserialize(ReadSlotBytes(path));
        byte[] bytes = Serialize(save);
        Deserialize(bytes);  // warm-up: both directions once before timing
        var clock = Stopwatch.StartNew();
        for (int i = 0; i < count; i++) bytes = Serialize(save);
        double write = clock.Elapsed.TotalMilliseconds / count;
        clock.Restart();
        for (int i = 0; i < count; i++) Deserialize(bytes);
        double read = clock.Elapsed.TotalMilliseconds / count;
        Console.Write(write.ToString("R", CultureInfo.InvariantCulture) + " " + read.ToString("R", CultureInfo.InvariantCulture) + " " + bytes.Length + "\n");
    }

    public static int Main(string[] args) {
        try {
            switch (args[0]) {
                case "dump-sample": Console.Write(DumpRoot(Sample())); return 0;
                case "write-sample": WriteSlot(args[1], Sample()); return 0;
                case "write-lacking": WriteSlot(args[1], Lacking()); return 0;
                case "dump": Console.Write(DumpRoot((GameSave)Deserialize(ReadSlotBytes(args[1])))); return 0;
                case "write-string": WriteSlot(args[1], File.ReadAllText(args[2], new UTF8Encoding(false))); return 0;
                case "dump-string": Console.Write(Quote((string)Deserialize(ReadSlotBytes(args[1]))) + "\n"); return 0;
                case "bench": Bench(args[1], int.Parse(args[2], CultureInfo.InvariantCulture)); return 0;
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
