// Makes the presentation framework's components known to screen templates by name.
#pragma once

namespace VantorGame {

// Registers, with their template settings (paths as in the engine's templates):
//   UIDialog, UIGame, UIFloatDialog  "anim" (path to an Animator; default the object's own), "closeOnBackKey"
//   UIActiveButton     "from", "to" (lists of paths to dialogs), "loading" (a path), "interactable"
//   UIStatusController "interactable", "uiIndex" (path to a Text's object), "statusConfigs":
//                      [{"objShow": [paths], "objHide": [paths], "from", "loading", "to", "status"}]
//   UIListManager      "uiListParent" (path), "statusConfig" ([numbers]), "item" (template path)
//   UIBase, UIItem     "mContent" (UIItem: path)
//   ScrollPage         "smooting", "delay", "ui_Toggle" ([paths])
//   VerticalScrollControl "addVisibleListener", "scrollRect", "viewPort", "itemsParent" (paths; default the
//                      ScrollRect on the object and its viewport and content), "verticalItemHeight",
//                      "VerticalItemSpacing"
//   The prompts (with the dialogs' settings): UIAlert "title" (a Text), "btnConfirm", "btnClose", "btnCancel";
//   UITipQuit "btnQuit", "btnCancel"; UIRateBox "uiStarList" (objects), "uiStarBGList" (Toggles), "uiCloseBtn";
//   UIRateTipBox "uiLaterBtn", "uiRateBtn"
//   UILoadingScene     "mainScene" (template path), "uiProgress" (path to the bar's fill)
//   UIMessageBox       "uiText" (a Text), "uiConfirm", "uiCancel" (Buttons), "animation" (an Animator; default
//                      the object's own), "aniOpenName", "aniCloseName" (its states; "Open", "Close")
//   ShowFPS, ScaleParticles (no settings); UIAgeGroup "ageText" (a Text)
void RegisterPresentationComponents();

}  // namespace VantorGame
