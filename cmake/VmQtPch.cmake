# The Qt headers most of the client's sources include, directly or through its own headers:
# precompiled once for the client's libraries and once for its tests instead of parsed in every
# source (about three seconds of each compile otherwise).
set(VM_QT_PCH_HEADERS
    <string> <vector> <memory> <functional> <map> <mutex> <atomic> <algorithm>
    <QString> <QList> <QVector> <QObject> <QByteArray> <QPointer> <QVariant> <QStringList> <QHash>
    <QMap> <QSet> <QFile> <QFileInfo> <QDir> <QDateTime> <QTimer> <QElapsedTimer>
    <QCoreApplication> <QEvent> <QLoggingCategory> <QThread> <QAbstractItemModel>
    <QImage> <QFont> <QColor> <QTransform>
    <QSqlDatabase> <QSqlQuery> <QSqlRecord> <QSqlError>
    <QWidget> <QApplication> <QDialog> <QFrame> <QComboBox> <QLabel> <QToolButton> <QTabWidget>
    <QPushButton> <QLineEdit> <QCheckBox> <QDateTimeEdit> <QPlainTextEdit> <QTreeView>
    <QVBoxLayout> <QHBoxLayout> <QMenu>)

# vm_qt_pch_host(<name> [targets...]): an object library that compiles VM_QT_PCH_HEADERS (and any
# more headers given after HEADERS) for its users. It takes the Gui, Widgets and Sql headers'
# folders but not their definitions (QT_GUI_LIB and the like): a precompiled header serves only
# the users that define every macro it was compiled with, and some of its users are Qt Core only.
function(vm_qt_pch_host name)
  cmake_parse_arguments(A "" "" "LIBS;HEADERS" ${ARGN})
  add_library(${name} OBJECT ${PROJECT_SOURCE_DIR}/cmake/PchHost.cpp)
  target_link_libraries(${name} PRIVATE Qt6::Core ${A_LIBS})
  foreach(qt Gui Widgets Sql)
    target_include_directories(${name} SYSTEM PRIVATE $<TARGET_PROPERTY:Qt6::${qt},INTERFACE_INCLUDE_DIRECTORIES>)
  endforeach()
  target_precompile_headers(${name} PRIVATE ${VM_QT_PCH_HEADERS} ${A_HEADERS})
endfunction()
