// The type library as a container reads it at run time, its identifier
// resources, and the toolbox picture.
#include "control/pelmora.h"
#include "control/dispatchtable.h"
#include "control/typelibrary.h"
#include "platform/colors.h"

#include <QImage>
#include <QMetaMethod>
#include <QSet>
#include <gtest/gtest.h>

namespace pelmora {
namespace {

TEST(TypeLibrary, DescribesTheControlOrvatelOneDotZero) {
  const TypeLibrary& library = TypeLibrary::Orvatel();
  EXPECT_EQ(library.name, QStringLiteral("Orvatel"));
  EXPECT_EQ(library.majorVersion, 1);
  EXPECT_EQ(library.minorVersion, 0);
  EXPECT_EQ(library.lcid, 1033);
  EXPECT_FALSE(library.libid.isNull());
  EXPECT_EQ(library.coclass.name, QStringLiteral("Pelmora"));
  EXPECT_FALSE(library.coclass.clsid.isNull());
  EXPECT_TRUE(library.coclass.flags.contains(QStringLiteral("control")));
  EXPECT_TRUE(library.coclass.flags.contains(QStringLiteral("noncreatable")));
  EXPECT_EQ(library.coclass.defaultInterface, QStringLiteral("_Pelmora"));
  EXPECT_EQ(library.coclass.defaultSource, QStringLiteral("__Pelmora"));
  ASSERT_NE(library.FindInterface(QStringLiteral("_Pelmora")), nullptr);
  EXPECT_TRUE(library.FindInterface(QStringLiteral("_Pelmora"))->flags.contains(QStringLiteral("dual")));
  ASSERT_NE(library.FindInterface(QStringLiteral("__Pelmora")), nullptr);
}

TEST(TypeLibrary, IdentifierResourcesHoldLengthSixteenAndTheInterfaceIds) {
  const TypeLibrary& library = TypeLibrary::Orvatel();
  for (const auto& [resource, interfaceName] : {std::pair{"_IID_PELMORA", "_Pelmora"},
                                                std::pair{"_SRCIID_PELMORA", "__Pelmora"}}) {
    SCOPED_TRACE(resource);
    const QByteArray bytes = TypeLibrary::Resource(QString::fromLatin1(resource));
    ASSERT_EQ(bytes.size(), 20);
    EXPECT_EQ(bytes.left(4), QByteArray("\x10\0\0\0", 4));
    const TypeLibrary::Interface* interface = library.FindInterface(QString::fromLatin1(interfaceName));
    ASSERT_NE(interface, nullptr);
    EXPECT_FALSE(interface->iid.isNull());
    EXPECT_EQ(TypeLibrary::IdentifierResource(QString::fromLatin1(resource)), interface->iid);
  }
  EXPECT_NE(library.interfaces[0].iid, library.interfaces[1].iid);
}

TEST(TypeLibrary, ListsEveryPropertyAndInvokableOfTheClass) {
  const QMetaObject& meta = Pelmora::staticMetaObject;
  for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
    // The dispatch interface gives the last error as each call's status.
    if (QByteArray(meta.property(i).name()).startsWith("LastError")) continue;
    EXPECT_NE(DispatchTable::IdOfName(QString::fromLatin1(meta.property(i).name())), DispatchTable::kUnknownId)
        << meta.property(i).name();
  }
  for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
    const QMetaMethod method = meta.method(i);
    if (method.methodType() != QMetaMethod::Method) continue;
    QString name = QString::fromLatin1(method.name());
    if (name.startsWith(QLatin1String("set"))) name = name.mid(3);
    EXPECT_NE(DispatchTable::IdOfName(name), DispatchTable::kUnknownId) << method.name().constData();
  }
}

TEST(ToolboxPicture, IsSixteenByFifteenInThePaletteColours) {
  const QImage picture(TypeLibrary::ToolboxPicturePath());
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.size(), QSize(16, 15));
  QSet<ColorCode> palette;
  for (int i = 0; i < 16; ++i) palette.insert(PaletteColor(i));
  QSet<ColorCode> used;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) used.insert(CodeFromColor(picture.pixelColor(x, y)));
  }
  EXPECT_TRUE(palette.contains(used)) << "a colour outside the 16-colour palette";
  EXPECT_EQ(CodeFromColor(picture.pixelColor(0, 14)), PaletteColor(7));  // light-grey ground
  for (int index : {1, 12, 14, 15}) EXPECT_TRUE(used.contains(PaletteColor(index))) << index;  // blue, red, yellow, white
}

}  // namespace
}  // namespace pelmora
