# Puts every base class in moc's JSON that is not one of Qt's into our namespace.
/"superClasses"/,/]/ s/("name": ")(([A-PR-Z]|Q[a-z])\w*")/\1halcyon::\2/
