/*
 * Describes the Pelmora widget to Qt Designer and keeps the property editor in step with what the
 * control accepts. Designer hands over its core in initialize; createWidget uses it to find the
 * property editor and hook its change signal before it returns a new control. From then on each
 * edit of one of the control's own properties is compared with the value the control holds, and a
 * differing value is written back to the editor.
 */
#include "pelmoradesignerplugin.h"

#include "control/pelmora.h"
#include "control/typelibrary.h"
#include "platform/twips.h"

#include <QIcon>
#include <QPixmap>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerPropertyEditorInterface>
#include <QtDesigner/QDesignerPropertySheetExtension>
#include <QtDesigner/QExtensionManager>

namespace pelmora {

PelmoraDesignerPlugin::PelmoraDesignerPlugin(QObject* parent) : QObject(parent) {}

QString PelmoraDesignerPlugin::name() const { return QStringLiteral("pelmora::Pelmora"); }

QString PelmoraDesignerPlugin::group() const { return TypeLibrary::Orvatel().name; }

QString PelmoraDesignerPlugin::toolTip() const { return QStringLiteral("Pelmora"); }

QString PelmoraDesignerPlugin::whatsThis() const {
  return QStringLiteral("A grid bound to a database table, edited in place.");
}

QString PelmoraDesignerPlugin::includeFile() const { return QStringLiteral("control/pelmora.h"); }

QIcon PelmoraDesignerPlugin::icon() const { return QIcon(QPixmap(TypeLibrary::ToolboxPicturePath())); }

bool PelmoraDesignerPlugin::isContainer() const { return false; }

QWidget* PelmoraDesignerPlugin::createWidget(QWidget* parent) {
  // The property editor exists once Designer makes widgets, not yet when it
  // initializes its plugins.
  WatchPropertyEditor();
  return new Pelmora(parent);
}

void PelmoraDesignerPlugin::initialize(QDesignerFormEditorInterface* core) {
  // The first core is kept and later calls change nothing while it lives. QPointer turns null when
  // the core is deleted, so isInitialized then answers false.
  if (!core_) core_ = core;
}

void PelmoraDesignerPlugin::WatchPropertyEditor() {
  QDesignerPropertyEditorInterface* editor = core_ ? core_->propertyEditor() : nullptr;
  // This runs for each widget created, so the editor already hooked is skipped. A second
  // connection would run the handler twice for each change.
  if (!editor || editor == watched_) return;
  watched_ = editor;
  // Designer shows the value it wrote; after Designer's own handler has
  // written it, a refused one is replaced by what the control holds.
  connect(editor, &QDesignerPropertyEditorInterface::propertyChanged, this,
          [this, editor](const QString& name, const QVariant& written) {
            // The editor shows whichever object is selected on the form; the cast gives null for
            // other widgets and for no selection.
            auto* control = qobject_cast<Pelmora*>(editor->object());
            if (!control) return;
            const QByteArray property = name.toLatin1();
            // Inherited properties have indexes below propertyOffset, and an unknown name gives
            // -1, so both leave here. Only properties that Pelmora itself declares are compared.
            if (Pelmora::staticMetaObject.indexOfProperty(property.constData()) <
                Pelmora::staticMetaObject.propertyOffset()) {
              return;  // a property of QWidget's
            }
            const QVariant held = control->property(property.constData());
            if (held == written) return;
            // The sheet's own changed flag is passed on, so that putting the held value back
            // doesn't by itself mark the property as edited. Without a sheet it counts as changed.
            bool changed = true;
            if (QExtensionManager* extensions = core_->extensionManager()) {
              if (auto* sheet = qt_extension<QDesignerPropertySheetExtension*>(extensions, control)) {
                changed = sheet->isChanged(sheet->indexOf(name));
              }
            }
            editor->setPropertyValue(name, held, changed);
          });
}

// The names of a file, a table and a record-set type, and the container's own
// tag, are nothing a translator should touch: their default values say so.
QString PelmoraDesignerPlugin::domXml() const {
  // The design size is kept in twips while the geometry is in pixels, so both extents are
  // converted before they fill %1 and %2.
  return QStringLiteral(
             "<ui language=\"c++\">\n"
             " <widget class=\"pelmora::Pelmora\" name=\"Pelmora1\">\n"
             "  <property name=\"geometry\">\n"
             "   <rect><x>0</x><y>0</y><width>%1</width><height>%2</height></rect>\n"
             "  </property>\n"
             "  <property name=\"DatabaseName\"><string notr=\"true\"></string></property>\n"
             "  <property name=\"RecordSource\"><string notr=\"true\"></string></property>\n"
             "  <property name=\"RecordsetType\"><string notr=\"true\">1</string></property>\n"
             "  <property name=\"Tag\"><string notr=\"true\"></string></property>\n"
             " </widget>\n"
             " <customwidgets>\n"
             "  <customwidget>\n"
             "   <class>pelmora::Pelmora</class>\n"
             "  </customwidget>\n"
             " </customwidgets>\n"
             "</ui>\n")
      .arg(TwipsToPixelsX(Pelmora::kDesignWidth))
      .arg(TwipsToPixelsY(Pelmora::kDesignHeight));
}

}  // namespace pelmora
