import QtQuick

// Every value one property of an object takes, in order, as it changes, so
// that a test can tell a change went through the values between its ends
// (it was animated) without sampling at a chosen moment. `on_value`, when
// set, is called with each new value: a test can act in the middle of a run.
QtObject {
    id: trail
    property QtObject target: null
    property string property_name: ""
    property var on_value: null
    property var values: []

    property var _watched: null
    property var _listener: null
    property string _watched_name: ""

    function start() {
        _disconnect()
        values = []
        _watched = target
        _watched_name = property_name
        _listener = function() {
            var v = trail._watched[trail._watched_name]
            // A colour or another value type is read as a live reference:
            // kept as its text so that later frames do not rewrite it.
            if (typeof v === "object" && v !== null) v = String(v)
            trail.values.push(v)
            if (trail.on_value) trail.on_value(v)
        }
        _watched[property_name + "Changed"].connect(_listener)
    }
    function stop() {
        _disconnect()
        on_value = null
    }
    function _disconnect() {
        if (_watched && _listener) _watched[_watched_name + "Changed"].disconnect(_listener)
        _watched = null
        _listener = null
    }
    // Whether some recorded value lies strictly between a and b.
    function passed_between(a, b) {
        var low = Math.min(a, b), high = Math.max(a, b)
        for (var i = 0; i < values.length; ++i)
            if (values[i] > low && values[i] < high) return true
        return false
    }
}
