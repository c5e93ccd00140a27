// The in-cell editor inside a container that registered shortcuts: the keys
// of the editor's own key table and typing stay with it, every other
// registered shortcut reaches the container.
#include "controlfixture.h"

#include "control/celleditor.h"
#include "platform/keys.h"

#include <QAction>
#include <QLineEdit>
#include <QTest>

namespace pelmora::test {
namespace {

// Pairs a key with the side that must receive it. The test body derives both of its expected
// counts from containerTakesIt, so a case can only ask for exactly one receiver, the container's
// action or the editor.
struct ShortcutCase {
  const char* name;
  QKeySequence key;
  bool containerTakesIt;
};

class EditorShortcutTest : public ControlTest, public ::testing::WithParamInterface<ShortcutCase> {
 protected:
  void SetUp() override { Open(NumberedTableSql(3), QStringLiteral("t")); }
};

// The action sits on the window around the control, so its shortcut competes with the focused
// editor for the same key press.
TEST_P(EditorShortcutTest, TheEditorKeepsItsOwnKeysAndTheContainerGetsTheRest) {
  QAction action(window_.get());
  action.setShortcut(GetParam().key);
  window_->addAction(&action);
  int triggered = 0;
  QObject::connect(&action, &QAction::triggered, [&] { ++triggered; });
  ClickCell(2, 2);
  ASSERT_TRUE(EditorOpen());
  // Typed before the KeyDown connection is made, so these two letters can't add to editorKeys.
  TypeInEditor(QStringLiteral("ab"));
  const QKeyCombination combination = GetParam().key[0];
  int editorKeys = 0;  // the key itself, not the modifier keys pressed with it
  QObject::connect(&static_cast<CellEditor&>(control_->CellEditorWidget()), &CellEditor::KeyDown,
                   [&](int& code, int) { editorKeys += code == VirtualKeyFromQtKey(combination.key()); });
  PressInEditor(combination.key(), combination.keyboardModifiers());
  EXPECT_EQ(triggered, GetParam().containerTakesIt ? 1 : 0);
  // The two counts mirror each other: Ctrl+Z must give 1 triggered and 0 editor keys, Esc 0 and 1.
  // A key that reached both sides, or neither, fails one of the checks.
  EXPECT_EQ(editorKeys, GetParam().containerTakesIt ? 0 : 1);
}

// Ctrl alone doesn't decide the receiver: Ctrl+Left stays with the editor while Ctrl+Home goes to
// the container. The names become part of the test names, where GoogleTest allows no "+", hence
// "CtrlZ".
INSTANTIATE_TEST_SUITE_P(
    Keys, EditorShortcutTest,
    ::testing::Values(ShortcutCase{"Esc", QKeySequence(Qt::Key_Escape), false},
                      ShortcutCase{"Enter", QKeySequence(Qt::Key_Return), false},
                      ShortcutCase{"Up", QKeySequence(Qt::Key_Up), false},
                      ShortcutCase{"ShiftDown", QKeySequence(Qt::SHIFT | Qt::Key_Down), false},
                      ShortcutCase{"CtrlLeft", QKeySequence(Qt::CTRL | Qt::Key_Left), false},
                      ShortcutCase{"Right", QKeySequence(Qt::Key_Right), false},
                      ShortcutCase{"ALetter", QKeySequence(Qt::Key_Q), false},
                      ShortcutCase{"CtrlZ", QKeySequence(Qt::CTRL | Qt::Key_Z), true},
                      ShortcutCase{"CtrlHome", QKeySequence(Qt::CTRL | Qt::Key_Home), true},
                      ShortcutCase{"CtrlEnd", QKeySequence(Qt::CTRL | Qt::Key_End), true},
                      ShortcutCase{"CtrlA", QKeySequence(Qt::CTRL | Qt::Key_A), true},
                      ShortcutCase{"Delete", QKeySequence(Qt::Key_Delete), true},
                      ShortcutCase{"F5", QKeySequence(Qt::Key_F5), true}),
    [](const ::testing::TestParamInfo<ShortcutCase>& info) { return std::string(info.param.name); });

// Runs once and without a parameter, so GetParam() can't be used here. No action is registered, so
// Ctrl+Z and Delete, which go to the container in the cases above, act on the text.
TEST_F(EditorShortcutTest, AKeyNoShortcutTakesStillEditsTheText) {
  ClickCell(2, 2);
  TypeInEditor(QStringLiteral("abc"));
  PressInEditor(Qt::Key_Z, Qt::ControlModifier);  // undo, as the text box has it
  EXPECT_NE(EditorText(), QStringLiteral("abc"));
  // Home puts the caret at the start, so the X must come first whether the undo left some text or
  // none.
  PressInEditor(Qt::Key_Home);
  PressInEditor(Qt::Key_Delete);
  TypeInEditor(QStringLiteral("X"));
  EXPECT_TRUE(EditorText().startsWith(QLatin1Char('X'))) << EditorText().toStdString();
}

}  // namespace
}  // namespace pelmora::test
