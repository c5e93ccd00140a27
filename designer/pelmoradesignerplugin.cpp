#include "pelmoradesignerplugin.h"

#include "control/pelmora.h"
#include "control/typelibrary.h"
#include "platform/twips.h"

#include <QIcon>
#include <QPixmap>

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

QWidget* PelmoraDesignerPlugin::createWidget(QWidget* parent) { return new Pelmora(parent); }

// The names of a file, a table and a record-set type, and the container's own
// tag, are nothing a translator should touch.
QString PelmoraDesignerPlugin::domXml() const {
  return QStringLiteral(
             "<ui language=\"c++\">\n"
             " <widget class=\"pelmora::Pelmora\" name=\"Pelmora1\">\n"
             "  <property name=\"geometry\">\n"
             "   <rect><x>0</x><y>0</y><width>%1</width><height>%2</height></rect>\n"
             "  </property>\n"
             " </widget>\n"
             " <customwidgets>\n"
             "  <customwidget>\n"
             "   <class>pelmora::Pelmora</class>\n"
             "   <propertyspecifications>\n"
             "    <stringpropertyspecification name=\"DatabaseName\" notr=\"true\" type=\"singleline\"/>\n"
             "    <stringpropertyspecification name=\"RecordSource\" notr=\"true\" type=\"singleline\"/>\n"
             "    <stringpropertyspecification name=\"RecordsetType\" notr=\"true\" type=\"singleline\"/>\n"
             "    <stringpropertyspecification name=\"Tag\" notr=\"true\" type=\"singleline\"/>\n"
             "   </propertyspecifications>\n"
             "  </customwidget>\n"
             " </customwidgets>\n"
             "</ui>\n")
      .arg(TwipsToPixelsX(Pelmora::kDesignWidth))
      .arg(TwipsToPixelsY(Pelmora::kDesignHeight));
}

}  // namespace pelmora
