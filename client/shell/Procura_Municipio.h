#pragma once
// The municipality search opened by name, as the filters of the reports by locality use it: the
// municipality picked with the names of it, its state and its country.

#include "client/shell/Select_Generico.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QString>

class QWidget;

struct TMunicipio_Escolhido {
    int ID_Pais = 0;
    int Codigo_Estado = 0;
    int ID_Municipio = 0; // 0 when nothing was picked
    QString Municipio, Estado, Pais;
};

inline TMunicipio_Escolhido Procurar_Municipio(QWidget *Dono)
{
    TMunicipio_Escolhido escolhido;
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmProcura_Municipio"), Dono, {}, [&](QWidget &j) {
        if (j.property("ID_Municipio").toInt() <= 0)
            return;
        escolhido.ID_Pais = j.property("ID_Pais").toInt();
        escolhido.Codigo_Estado = j.property("Codigo_Estado").toInt();
        escolhido.ID_Municipio = j.property("ID_Municipio").toInt();
    });
    if (escolhido.ID_Municipio <= 0)
        return escolhido;
    const Vetor_Dinamico_Padrao nomes = Select_Generico_Linha_Geral(
        QStringLiteral("Select M.Nome_Municipio, E.Nome_Estado, P.Nome_Pais From PG_Municipio M, PG_Estado E, PG_Pais P "
                       "Where E.ID_Pais = M.ID_Pais and E.Codigo_Estado = M.Codigo_Estado and P.ID_Pais = M.ID_Pais and M.ID_Pais = ")
        + vx::sqlNumber(escolhido.ID_Pais) + QStringLiteral(" and M.Codigo_Estado = ") + vx::sqlNumber(escolhido.Codigo_Estado)
        + QStringLiteral(" and M.ID_Municipio = ") + vx::sqlNumber(escolhido.ID_Municipio));
    escolhido.Municipio = nomes.value(0).trimmed();
    escolhido.Estado = nomes.value(1).trimmed();
    escolhido.Pais = nomes.value(2).trimmed();
    return escolhido;
}

// The search for a filter: the ids of the municipality picked and its names in the three boxes;
// nothing changes when none was picked.
inline void Procurar_Municipio(QWidget *Dono, int &ID_Pais, int &Codigo_Estado, int &ID_Municipio, QLineEdit *Municipio, QLineEdit *Estado,
                               QLineEdit *Pais)
{
    const TMunicipio_Escolhido escolhido = Procurar_Municipio(Dono);
    if (escolhido.ID_Municipio <= 0)
        return;
    ID_Pais = escolhido.ID_Pais;
    Codigo_Estado = escolhido.Codigo_Estado;
    ID_Municipio = escolhido.ID_Municipio;
    Municipio->setText(escolhido.Municipio);
    Estado->setText(escolhido.Estado);
    Pais->setText(escolhido.Pais);
}
