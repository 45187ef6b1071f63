#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QMetaEnum>
#include <QStringList>
#include <QWidget>

// What a screen reader reads of one control: its role, its name, its description and its value
// if any, and whether it is hidden, disabled or focused.
inline QString roleName(QAccessible::Role role) {
    return QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(role));
}

inline QString describe(QAccessibleInterface* node) {
    QString line = roleName(node->role()) + QStringLiteral(" \"") + node->text(QAccessible::Name) +
                   QLatin1Char('"');
    const QString description = node->text(QAccessible::Description);
    if (!description.isEmpty()) {
        line += QStringLiteral(" (") + description + QLatin1Char(')');
    }
    if (QAccessibleValueInterface* value = node->valueInterface()) {
        line += QStringLiteral(" value %1 of %2..%3")
                    .arg(value->currentValue().toDouble())
                    .arg(value->minimumValue().toDouble())
                    .arg(value->maximumValue().toDouble());
    }
    const QAccessible::State state = node->state();
    if (state.invisible) {
        line += QStringLiteral(" [hidden]");
    }
    if (state.disabled) {
        line += QStringLiteral(" [disabled]");
    }
    if (state.focused) {
        line += QStringLiteral(" [focused]");
    }
    return line;
}

// The accessibility tree below a window, one control a line, indented by depth, in the order a
// screen reader walks it.
inline QStringList accessibleTree(QWidget* window, bool withHidden = true) {
    QStringList lines;
    const auto walk = [&](const auto& self, QAccessibleInterface* node, int depth) -> void {
        if (!withHidden && node->state().invisible) {
            return;
        }
        lines << QString(depth * 2, QLatin1Char(' ')) + describe(node);
        for (int i = 0; i < node->childCount(); ++i) {
            if (QAccessibleInterface* child = node->child(i)) {
                self(self, child, depth + 1);
            }
        }
    };
    walk(walk, QAccessible::queryAccessibleInterface(window), 0);
    return lines;
}
