// The Designer plugin loads and creates Pelmora for the toolbox.
#include <QPluginLoader>
#include <QWidget>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>
#include <gtest/gtest.h>

namespace {

TEST(DesignerPlugin, LoadsAndCreatesThePelmoraWidget) {
  QPluginLoader loader(QStringLiteral(PELMORA_DESIGNER_PLUGIN));
  QObject* instance = loader.instance();
  ASSERT_NE(instance, nullptr) << loader.errorString().toStdString();
  auto* plugin = qobject_cast<QDesignerCustomWidgetInterface*>(instance);
  ASSERT_NE(plugin, nullptr);
  EXPECT_EQ(plugin->name(), QStringLiteral("pelmora::Pelmora"));
  EXPECT_FALSE(plugin->isContainer());
  EXPECT_FALSE(plugin->icon().isNull());
  EXPECT_EQ(plugin->icon().availableSizes().value(0), QSize(16, 15));
  EXPECT_TRUE(plugin->domXml().contains(QStringLiteral("<width>300</width><height>107</height>")));
  QWidget form;
  QWidget* widget = plugin->createWidget(&form);
  ASSERT_NE(widget, nullptr);
  EXPECT_STREQ(widget->metaObject()->className(), "pelmora::Pelmora");
  EXPECT_EQ(widget->parentWidget(), &form);
}

}  // namespace
