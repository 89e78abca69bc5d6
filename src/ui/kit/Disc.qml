import QtQuick

// A round Plate.
Plate {
    height: width
    radius: width / 2
}
