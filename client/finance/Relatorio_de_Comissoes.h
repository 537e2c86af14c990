#pragma once
// The selects of the receivable titles report for commissions, built from the choices alone:
// the titles select's species, situation, companies, ranges and exchange options, and, with
// representatives listed, only the titles whose invoice (the title's company, third party,
// number and issue date) has a representative of a listed one's CNPJ/CPF, so that one
// representative registered twice counts once. The summary adds the amounts per company,
// representative, third party and species; the detail lists each title under its third party.
// Every value enters as a number or a quoted literal.

#include "client/finance/Selecao_de_Titulos.h"

#include <QList>
#include <QString>

struct Escolhas_de_Comissoes {
    Escolhas_de_Titulos Titulos;
    QList<int> Representantes; // ids of the listed representatives; none: every title
};

// "    and " the representative condition; empty without representatives.
QString Filtro_Representantes_dos_Titulos(const QList<int> &Representantes);

QString Sentenca_Comissoes_Resumido(const Escolhas_de_Comissoes &Escolhas);
QString Sentenca_Comissoes_Detalhado(const Escolhas_de_Comissoes &Escolhas);

// The product types of the items of the title's own invoice, each once, in name order.
QString Sentenca_Familias_do_Titulo(int ID_Titulo);
