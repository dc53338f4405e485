#!/usr/bin/env python3
"""Adds the cutscene box, its dark layer and letterbox bars (under the dialogue canvas) and the
video subtitles (their own canvas) to content/scenes/Scene_Services2.json, and names them to the
canvas finder and the menu service; the pigeon joins the characters. Run again, it replaces what
it added before, so it can be re-run over a services scene that others have changed.
Run from the repository root: python3 tools/scenes/cutscene_box.py
"""
import json
P='content/scenes/Scene_Services2.json'
d=json.load(open(P))
svc=d['objects'][0]
kids={c['name']:c for c in svc['children']}
def rt(amin,amax,pivot,pos,size):
    return {"type":"RectTransform","fields":{"anchorMin":amin,"anchorMax":amax,"pivot":pivot,"anchoredPosition":pos,"sizeDelta":size}}
def full(): return rt([0,0],[1,1],[0.5,0.5],[0,0],[0,0])
def img(sprite=None,color=None,sliced=False,ray=False):
    f={"raycastTarget":ray}
    if sprite: f["sprite"]=sprite
    if color: f["color"]=color
    if sliced: f["type"]="Sliced"
    return {"type":"Image","fields":f}
def text(font,size,align,color,wrap=True,bold=False):
    f={"font":font,"fontSize":size,"alignment":align,"color":color,"raycastTarget":False}
    if not wrap: f["wordWrapping"]=False
    if bold: f["bold"]=True
    return {"type":"RichText","fields":f}
B="Services/DialogueCanvas/Cutscene"
def option(i):
    p=f"{B}/Options/Option{i}"
    return {"name":f"Option{i}","active":False,"components":[
        rt([0.5,1],[0.5,1],[0.5,1],[0,-i*74],[860,64]),
        img("UI/Dialogue/cutscene_option",sliced=True,ray=True),
        {"type":"CanvasGroup"},
        {"type":"DialogueCutsceneOptionButton","fields":{"text":f"{p}/Text","canvasGroup":p,"image":p}}],
      "children":[{"name":"Text","components":[rt([0,0],[1,1],[0.5,0.5],[0,0],[-70,0]),
        text("UI",30,"Left",[0.118,0.118,0.118,1],wrap=False)]}]}
cutscene={"name":"Cutscene","active":False,"components":[
    rt([0.5,0],[0.5,0],[0.5,0.5],[0,-256],[1500,330]),
    {"type":"DialogueCutscene","fields":{
      "textAnimatorPlayer":f"{B}/Text","dialogueBoxText":f"{B}/Text","nameLabelText":f"{B}/NameBacking/Name",
      "textboxImage":f"{B}/Panel","nameLabelShadow":f"{B}/NameBacking","optionMenu":f"{B}/Options",
      "nextButton":f"{B}/Next","skipButton":f"{B}/Skip","portraitTemplate":"CutscenePortraitTemplate",
      "background":"Services/DialogueCanvas/CutsceneBackground"}}],
  "children":[
    {"name":"NameBacking","components":[rt([0,1],[0,1],[0,0.5],[60,0],[360,160]),
        img("UI/Dialogue/name_label",sliced=True)],
     "children":[{"name":"Name","components":[rt([0,1],[0,1],[0,1],[100,-14],[600,56]),
        text("UI",40,"Left",[1,1,1,1],wrap=False,bold=True)]}]},
    {"name":"Options","active":False,"components":[
        rt([0.5,1],[0.5,1],[0.5,0],[-220,39],[880,300]),
        {"type":"DialogueCutsceneOptionMenu","fields":{
          "buttonsToSetup":[f"{B}/Options/Option{i}" for i in range(4)],"rectTransform":f"{B}/Options"}}],
     "children":[option(i) for i in range(4)]},
    {"name":"Panel","components":[full(),img("UI/Dialogue/cutscene_box",sliced=True)]},
    {"name":"Text","components":[full(),text("Dialogue",53,"Center",[0.2,0.243,0.063,1]),{"type":"TextAnimator"}]},
    {"name":"Next","active":False,"components":[rt([1,0],[1,0],[0.5,0.5],[-60,44],[48,38]),
        img("UI/Dialogue/next_indicator")]},
    {"name":"Skip","components":[rt([1,1],[1,1],[1,0],[-400,8],[120,80]),
        img(color=[1,1,1,0],ray=True),
        {"type":"DialogueChunkyButton","fields":{"image":f"{B}/Skip","topImage":f"{B}/Skip/Face","bottomShadow":f"{B}/Skip/Shadow"}}],
     "children":[
        {"name":"Shadow","components":[rt([0,0],[1,1],[0.5,0.5],[0,-8],[0,0]),img("UI/Dialogue/chunky_shadow")]},
        {"name":"Face","components":[rt([0,0],[1,1],[0.5,0.5],[0,8],[0,0]),img("UI/Dialogue/skip_button")]}]}]}
background={"name":"CutsceneBackground","components":[full(),
    img(color=[36/255,36/255,36/255,0]),
    {"type":"DialogueCutsceneBackground","fields":{"bg":"Services/DialogueCanvas/CutsceneBackground"}}]}
bars={"name":"CutsceneBars","components":[full(),
    {"type":"CutsceneBars","fields":{"topBar":"Services/DialogueCanvas/CutsceneBars/TopBar",
                                     "bottomBar":"Services/DialogueCanvas/CutsceneBars/BottomBar"}}],
  "children":[
    {"name":"TopBar","components":[rt([0,1],[1,1],[0.5,1],[0,120],[0,120]),img(color=[0.06,0.06,0.07,1])]},
    {"name":"BottomBar","components":[rt([0,0],[1,0],[0.5,0],[0,-120],[0,120]),img(color=[0.06,0.06,0.07,1])]}]}
canvas=kids['DialogueCanvas']
ours={'Cutscene','CutsceneBackground','CutsceneBars'}
canvas['children']=[background]+[c for c in canvas['children'] if c['name'] not in ours]+[cutscene,bars]
svc['children']=[c for c in svc['children'] if c['name']!='SubtitleCanvas']
S="Services/SubtitleCanvas/SubtitlePanel/SubtitleBox"
subs={"name":"SubtitleCanvas","components":[{"type":"Canvas","fields":{"sortingOrder":30}}],
  "children":[{"name":"SubtitlePanel","active":False,"components":[full()],
    "children":[{"name":"SubtitleBox","components":[rt([0.5,0],[0.5,0],[0.5,0],[0,40],[1500,130]),
        img("UI/Dialogue/subtitle_backing",sliced=True)],
      "children":[
        {"name":"Outline","components":[rt([0,0],[1,1],[0.5,0.5],[3,-3],[-60,-20]),
            text("UI",44,"Center",[0,0,0,1],bold=True),{"type":"TextAnimator"}]},
        {"name":"Text","components":[rt([0,0],[1,1],[0.5,0.5],[0,0],[-60,-20]),
            text("UI",44,"Center",[1,1,1,1],bold=True),{"type":"TextAnimator"}]}]}]}]}
i=svc['children'].index(canvas)
svc['children'].insert(i+1,subs)
kids['CanvasFinder']['components'][0]['fields']['cutscene']=B
ms=kids['MenuService']['components'][0]['fields']
ms['videoSubtitles']=f"{S}/Text"; ms['videoSubtitlesOutline']=f"{S}/Outline"
cs=kids['CharactersService']['components'][0]['fields']['DialogueCharacters']
if 'Velt2_CharPigeon' not in cs: cs.append('Velt2_CharPigeon')
open(P,'w').write(json.dumps(d,indent=2,ensure_ascii=False)+'\n')
