// PelmoraDesignerPlugin: the toolbox entry of Pelmora in Qt Designer.
#pragma once

#include <QObject>
#include <QPointer>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

class QDesignerFormEditorInterface;
class QDesignerPropertyEditorInterface;

namespace pelmora {

class PelmoraDesignerPlugin : public QObject, public QDesignerCustomWidgetInterface {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetInterface")
  Q_INTERFACES(QDesignerCustomWidgetInterface)

 public:
  explicit PelmoraDesignerPlugin(QObject* parent = nullptr);

  QString name() const override;
  QString group() const override;
  QString toolTip() const override;
  QString whatsThis() const override;
  QString includeFile() const override;
  QIcon icon() const override;
  bool isContainer() const override;
  QWidget* createWidget(QWidget* parent) override;
  QString domXml() const override;
  void initialize(QDesignerFormEditorInterface* core) override;
  bool isInitialized() const override { return !core_.isNull(); }

 private:
  // Puts a control's own value back into the property editor after a write
  // that the control refused.
  void WatchPropertyEditor();

  QPointer<QDesignerFormEditorInterface> core_;
  QPointer<QDesignerPropertyEditorInterface> watched_;
};

}  // namespace pelmora
