import QtQuick
import Pivomark

// A paragraph of an article.
BlockText {}
