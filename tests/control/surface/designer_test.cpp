// The Designer plugin loads and creates Pelmora for the toolbox, and nothing
// typed into Designer's property editor ends Designer.
#include "refusals.h"

#include <QMetaMethod>
#include <QPluginLoader>
#include <QSignalSpy>
#include <QWidget>
#include <QXmlStreamReader>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerPropertyEditorInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>
#include <gtest/gtest.h>

namespace {

// Loads the Designer plugin from its built library and tests the widget purely through QWidget,
// the meta-object and the plugin interfaces, without linking to the control's class. The loader is
// static, so all tests share one plugin instance. DesignerForm creates a widget on a form and
// writes refused values to it by property name. A separate test plays Designer's property editor,
// where the plugin must be initialized after the editor is set and its own handler connected. The
// last one reads the plugin's form XML.
QDesignerCustomWidgetInterface* Plugin() {
  static QPluginLoader loader(QStringLiteral(PELMORA_DESIGNER_PLUGIN));
  QObject* instance = loader.instance();
  EXPECT_NE(instance, nullptr) << loader.errorString().toStdString();
  return qobject_cast<QDesignerCustomWidgetInterface*>(instance);
}

// The spy needs the signal looked up by its normalized signature, as the class itself is not at
// hand here.
QMetaMethod PropertyChanged(const QObject& control) {
  const QMetaObject& meta = *control.metaObject();
  return meta.method(meta.indexOfSignal("PropertyChanged(QString)"));
}

// A control made by the plugin on a form, as Designer makes one.
class DesignerForm : public ::testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so the tests use plugin and widget
  // without a null check.
  void SetUp() override {
    plugin = Plugin();
    ASSERT_NE(plugin, nullptr);
    widget = plugin->createWidget(&form);
    ASSERT_NE(widget, nullptr);
  }
  QDesignerCustomWidgetInterface* plugin = nullptr;
  // Parent of the created widget, which it deletes along with itself.
  QWidget form;
  QWidget* widget = nullptr;
};

TEST_F(DesignerForm, LoadsAndCreatesThePelmoraWidget) {
  EXPECT_EQ(plugin->name(), QStringLiteral("pelmora::Pelmora"));
  EXPECT_FALSE(plugin->isContainer());
  EXPECT_FALSE(plugin->icon().isNull());
  EXPECT_EQ(plugin->icon().availableSizes().value(0), QSize(16, 15));
  EXPECT_TRUE(plugin->domXml().contains(QStringLiteral("<width>300</width><height>107</height>")));
  EXPECT_STREQ(widget->metaObject()->className(), "pelmora::Pelmora");
  EXPECT_EQ(widget->parentWidget(), &form);
}

// Designer gets no change signal for a refused write, so a new read of the property is what shows
// that the old value still holds.
TEST_F(DesignerForm, ShowsTheOldValueOfAFixedRowsItRefused) {
  QSignalSpy notified(widget, PropertyChanged(*widget));
  // Two rows leave no room for five fixed ones.
  EXPECT_TRUE(widget->setProperty("FixedRows", 5));
  EXPECT_EQ(widget->property("LastErrorNumber"), QVariant(qint32(380)));
  EXPECT_EQ(widget->property("FixedRows"), QVariant(qint32(1)));
  EXPECT_EQ(notified.count(), 0);
}

TEST_F(DesignerForm, TakesARefusedValueForEveryPropertyItShows) {
  // These two writes succeed and may notify, so they come before the spy is set up.
  widget->setProperty("Rows", 10);
  widget->setProperty("Cols", 10);
  QSignalSpy notified(widget, PropertyChanged(*widget));
  const QMetaObject& meta = *widget->metaObject();
  for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
    const QMetaProperty property = meta.property(i);
    if (!property.isDesignable() || !property.isWritable()) continue;
    SCOPED_TRACE(property.name());
    const pelmora::test::Refusal* refusal = pelmora::test::FindRefusal(property.name(), pelmora::test::Access::Put);
    ASSERT_NE(refusal, nullptr);
    // Taken anew for each property, so a value that slipped through is reported under the property
    // that let it in.
    const QVariantMap before = pelmora::test::Snapshot(*widget);
    // The result is not checked: it is false where Qt cannot convert the value and true where the
    // control itself refuses it.
    widget->setProperty(property.name(), refusal->arguments.last());
    EXPECT_EQ(pelmora::test::Snapshot(*widget), before);
  }
  EXPECT_EQ(notified.count(), 0);
}

// Designer's property editor, as far as the plugin meets it: it shows values
// and tells when the user changed one.
class PropertyEditor : public QDesignerPropertyEditorInterface {
 public:
  PropertyEditor() : QDesignerPropertyEditorInterface(nullptr) {}
  bool isReadOnly() const override { return false; }
  QObject* object() const override { return object_; }
  QString currentPropertyName() const override { return {}; }
  void setObject(QObject* object) override { object_ = object; }
  // Just records the value and emits nothing, so showing a value does not start another write.
  void setPropertyValue(const QString& name, const QVariant& value, bool) override { shown[name] = value; }
  void setReadOnly(bool) override {}

  QVariantMap shown;

 private:
  QObject* object_ = nullptr;
};

TEST(DesignerPropertyEditor, ShowsTheOldValueAgainAfterARefusedWrite) {
  QDesignerCustomWidgetInterface* plugin = Plugin();
  ASSERT_NE(plugin, nullptr);
  QDesignerFormEditorInterface core;
  PropertyEditor editor;
  // The editor has to be in place before initialize gets the core, as that is where the plugin can
  // reach it.
  core.setPropertyEditor(&editor);
  // Designer's own handler, connected first: it writes the value and shows it.
  QObject::connect(&editor, &QDesignerPropertyEditorInterface::propertyChanged,
                   [&editor](const QString& name, const QVariant& value) {
                     // Like Designer, this ignores whether the write took effect, so for a refused
                     // 5 the editor first shows 5.
                     editor.object()->setProperty(name.toLatin1().constData(), value);
                     editor.setPropertyValue(name, value, true);
                   });
  // Qt calls slots in the order they were connected, so what the plugin connects here runs after
  // the handler above and can correct what it showed.
  plugin->initialize(&core);
  QWidget form;
  QWidget* widget = plugin->createWidget(&form);
  ASSERT_NE(widget, nullptr);
  editor.setObject(widget);

  emit editor.propertyChanged(QStringLiteral("FixedRows"), 5);
  EXPECT_EQ(editor.shown.value(QStringLiteral("FixedRows")), QVariant(qint32(1)));
  // The counterpart: an accepted 7 must stay as shown and not be put back to an older value.
  emit editor.propertyChanged(QStringLiteral("Rows"), 7);
  EXPECT_EQ(editor.shown.value(QStringLiteral("Rows")), QVariant(7));
}

TEST_F(DesignerForm, MarksTheNamesAsNotTranslatable) {
  QStringList untranslated;
  QString property;
  QXmlStreamReader xml(plugin->domXml());
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    // Remembers the property opened last; a string element read after it belongs to that property.
    if (xml.name() == QLatin1String("property")) property = xml.attributes().value(QLatin1String("name")).toString();
    if (xml.name() == QLatin1String("string") && xml.attributes().value(QLatin1String("notr")) == QLatin1String("true"))
      untranslated.append(property);
  }
  // Malformed XML ends the loop too, so without this check a broken document would look like one
  // with names missing.
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  for (const char* name : {"DatabaseName", "RecordSource", "RecordsetType", "Tag"}) {
    EXPECT_TRUE(untranslated.contains(QLatin1String(name))) << name;
  }
  EXPECT_FALSE(untranslated.contains(QLatin1String("Text")));
}

}  // namespace
