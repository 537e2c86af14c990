#pragma once
// What the finance report windows' filters share: their check boxes and radio buttons, the
// lists of third parties (read as the select builders take them), the "Apagar" of a list's
// selected rows and the third-party search that appends to a list.

#include "client/finance/Selecao_de_Titulos.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/FormBuilder.h"

#include <QCheckBox>
#include <QGroupBox>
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

// The "Contas à Receber" box of the receivable species: titles (1), cheques (2), third parties'
// duplicates (3), debit notices (8), credit notices (4), all but the credit notices ticked.
QGroupBox *Caixas_Contas_a_Receber(vx::FormBuilder &linha, QCheckBox *&Duplicatas, QCheckBox *&Cheques, QCheckBox *&DUT, QCheckBox *&Aviso_Debito,
                                   QCheckBox *&Aviso_Credito);
// The "Situação do Título" box ("Aberto" ticked, "Baixado") and the "Empresas" box with "Todas as
// Filiais" ticked; the latter comes back for the window's other options.
inline vx::FormBuilder Situacao_e_Filiais(vx::FormBuilder &linha, QCheckBox *&Aberto, QCheckBox *&Baixado, QCheckBox *&Todas_as_Filiais)
{
    auto situacao = linha.group(QStringLiteral("grboxSituacao"), QStringLiteral("Situação do Título")).row();
    Aberto = Caixa(situacao, "cbTitulo_Aberto", "Aberto", true);
    Baixado = Caixa(situacao, "cbTitulo_Baixado", "Baixado");
    auto filiais = linha.group(QStringLiteral("grboxFiliais"), QStringLiteral("Empresas"));
    Todas_as_Filiais = Caixa(filiais, "cbTodas_as_Filiais", "Todas as Filiais", true);
    return filiais;
}

// A range's two dates on a row: "De" (legenda) and "à".
inline void Data(vx::FormBuilder &linha, const char *legenda, const char *inicial, const char *final_, vx::DBDateEdit *&de, vx::DBDateEdit *&ate)
{
    de = linha.field(QString::fromUtf8(legenda), QString::fromLatin1(inicial), new vx::DBDateEdit());
    ate = linha.field(QStringLiteral("à"), QString::fromLatin1(final_), new vx::DBDateEdit());
}

// A range counts only with both dates.
inline bool Completo(const vx::DBDateEdit *de, const vx::DBDateEdit *ate) { return !de->isEmpty() && !ate->isEmpty(); }

// The "Filtros" box of the titles windows: emission, due and payment ranges; the due range's box
// comes back (the funding-request variant relabels it).
QGroupBox *Datas_dos_Titulos(vx::FormBuilder &form, vx::DBDateEdit *&Emissao_Inicial, vx::DBDateEdit *&Emissao_Final, vx::DBDateEdit *&Vencimento_Inicial,
                             vx::DBDateEdit *&Vencimento_Final, vx::DBDateEdit *&Pagamento_Inicial, vx::DBDateEdit *&Pagamento_Final);

// The complete ranges and the exchange options into the choices.
void Periodos_e_Troca(Escolhas_de_Titulos &e, const vx::DBDateEdit *Emissao_Inicial, const vx::DBDateEdit *Emissao_Final,
                      const vx::DBDateEdit *Vencimento_Inicial, const vx::DBDateEdit *Vencimento_Final, const vx::DBDateEdit *Pagamento_Inicial,
                      const vx::DBDateEdit *Pagamento_Final, const QCheckBox *Mostrar_Troca, const QCheckBox *Somente_Troca);

// "Somente Operações de Troca" ticked ticks and locks "Mostrar Operações de Troca"; unticked frees it.
inline void Somente_Operacoes_Troca(const QCheckBox *Somente, QCheckBox *Mostrar)
{
    if (Somente->isChecked())
        Mostrar->setChecked(true);
    Mostrar->setEnabled(!Somente->isChecked());
}

// The codes of the ticked boxes of that box, in the order the selects list them: 1, 2, 3, 8, 4.
QList<int> Especies_a_Receber_Marcadas(const QCheckBox *Duplicatas, const QCheckBox *Cheques, const QCheckBox *DUT, const QCheckBox *Aviso_Debito,
                                       const QCheckBox *Aviso_Credito);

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

// Opens the titles select on the finance module ("dspFI_Titulo") under the wait window, reusing
// the dataset's connection when it has one.
void Abrir_Titulos_SFI(vx::ClientDataSet &Titulos, const QString &Sentenca);
// The same; false, having said "Não existem informações a serem impressas com estes parâmetros",
// when no row came.
bool Abrir_Titulos_do_Relatorio(vx::ClientDataSet &Titulos, const QString &Sentenca);

// The third-party search (customers, suppliers and the rest, no CNPJ required); the chosen
// third party's name, person type and CNPJ/CPF are appended to Lista.
void Procurar_Terceiro_para(QWidget *Dono, vx::ClientDataSet &Lista);

} // namespace Relatorio_de_Titulos_Janela
