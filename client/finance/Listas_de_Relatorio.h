#pragma once
// What the finance report windows' filters share: their check boxes and radio buttons, the
// lists of third parties (read as the select builders take them), the "Apagar" of a list's
// selected rows and the third-party search that appends to a list.

#include "client/finance/Selecao_de_Titulos.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/FormBuilder.h"

#include <QCheckBox>
#include <QPushButton>
#include <QList>
#include <QRadioButton>

#include <functional>
#include <initializer_list>
#include <utility>

namespace Relatorio_de_Titulos_Janela {

inline QCheckBox *Caixa(vx::FormBuilder &linha, const char *nome, const char *legenda, bool marcada = false)
{
    auto *c = linha.add(QString::fromLatin1(nome), new QCheckBox(QString::fromUtf8(legenda)));
    c->setChecked(marcada);
    return c;
}

inline QRadioButton *Opcao(vx::FormBuilder &linha, const char *nome, const char *legenda)
{
    return linha.add(QString::fromLatin1(nome), new QRadioButton(QString::fromUtf8(legenda)));
}

// Radio buttons of one box exclude each other; none chosen is also a state here.
inline void Limpar(QRadioButton *b)
{
    b->setAutoExclusive(false);
    b->setChecked(false);
    b->setAutoExclusive(true);
}

// A grouping chosen: the order option of the same field (each pair is a grouping and its order)
// is disabled and cleared, the others enabled.
inline void Ordenacao_do_Agrupamento(QRadioButton *Agrupamento, std::initializer_list<std::pair<QRadioButton *, QRadioButton *>> Pares)
{
    QRadioButton *mesmo = nullptr;
    for (const auto &[agrupar, ordenar] : Pares)
        if (agrupar == Agrupamento)
            mesmo = ordenar;
    for (const auto &par : Pares) {
        par.second->setEnabled(par.second != mesmo);
        if (par.second == mesmo)
            Limpar(par.second);
    }
}

inline QString Texto(const vx::ClientDataSet &ds, const char *campo) { return ds.fieldByName(QString::fromLatin1(campo))->asString(); }

inline QList<Terceiro_da_Lista> Terceiros(vx::ClientDataSet &lista)
{
    QList<Terceiro_da_Lista> linhas;
    for (lista.first(); !lista.eof(); lista.next())
        linhas << Terceiro_da_Lista{Texto(lista, "Razao_Social"), Texto(lista, "Tipo_de_Pessoa"), Texto(lista, "CNPJ_CPF")};
    return linhas;
}

// "Apagar": every selected row of the grid goes.
inline void Apagar_Selecionados(vx::DBGrid *grade, vx::ClientDataSet &lista)
{
    if (!lista.active() || lista.isEmpty())
        return;
    std::vector<vx::Bookmark> marcados = grade->selectedBookmarks();
    if (marcados.empty())
        marcados.push_back(lista.bookmark());
    for (const vx::Bookmark b : marcados) {
        if (!lista.bookmarkValid(b))
            continue;
        lista.gotoBookmark(b);
        lista.deleteRecord();
    }
}

// A list page of the filters: its grid (read-only, several rows selectable), "..." that
// searches and "Apagar" that deletes the selected rows; the row of buttons comes back for what
// the page adds beside them.
vx::FormBuilder Lista_de_Filtro(vx::FormBuilder pagina, const char *grade, vx::DataSource &fonte, const char *procura, const char *apagar,
                                vx::DBGrid *&dbg, QPushButton *&btnProcura, QPushButton *&btnApagar, const std::function<void()> &procurar,
                                vx::ClientDataSet &dados);

// The third-party search (customers, suppliers and the rest, no CNPJ required); the chosen
// third party's name, person type and CNPJ/CPF are appended to Lista.
void Procurar_Terceiro_para(QWidget *Dono, vx::ClientDataSet &Lista);

} // namespace Relatorio_de_Titulos_Janela
