#pragma once
// Whose records a user of the sales windows sees, by representative: a representative his own;
// a user with linked representatives theirs; a holder of behaviour 12 everybody's; anybody else
// only those of representative 0 (none of the real ones).

#include <QString>

struct TEscopo_Representantes {
    enum Tipo {
        Proprio,    // the user is representative Ids
        Vinculados, // the user's linked representatives, Ids (whole numbers, comma-separated)
        Todos,      // behaviour 12: no restriction
        Nenhum,     // none of the above: representative 0 only
    };
    Tipo Escopo = Nenhum;
    // "7" or "7,12"; empty for Todos and Nenhum, and for a linked list that is not made of
    // whole numbers (which then shows nothing).
    QString Ids;

    // The condition on Coluna to append to a select's Where: " and Coluna = 7",
    // " and Coluna In (7,12)", "" or " and Coluna = 0".
    QString Condicao(const QString &Coluna) const;
};

// The current user's scope, from the main window's representative fields and behaviour 12
// (asked without a message).
TEscopo_Representantes Escopo_Representantes_Usuario();
