/*
 * Prints an accounting list of open payable or receivable titles at a base date, either title by
 * title or as sums per third party. Control runs one way: the screen is validated, its choices are
 * gathered into one structure, that structure becomes the select kept in sSQL, and the synthetic
 * or the analytic routine runs it and fills the report's own dataset. The analytic path loads its
 * rows into memory first, because totals per company and third party must exist before the rows
 * are sorted. The click handlers hide, clear and disable dependent controls, and validation and
 * printing read that state, so they must change together.
 */
#include "client/finance/UfrmFI_Relatorio_Financeiro_Contabil.h"

#include "client/finance/Listas_de_Relatorio.h"
#include "client/finance/UfrmProcuraFI_Conta.h"
#include "client/finance/UfrmProcura_Conta_Arvore.h"
#include "client/finance/UrptFI_Relatorio_Financeiro_Contabil.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

namespace J = Relatorio_de_Titulos_Janela;

// Tied to the order of addItems in the constructor: 0 is payable, 1 is receivable, and -1 means
// nothing chosen yet. Reordering the items would swap the two sides without any error.
constexpr int kReceber = 1; // the side combo's item

// A title of the analytic list as it is ordered and printed.
struct Linha_Analitica {
    // Carries the company, the third party and the open balance as read from the row; its
    // Saldo_Total is filled only later, once all rows are loaded and totalled.
    Titulo_Financeiro_Contabil Saldo;
    QString Nome_Fantasia_Empresa, Nome_Fantasia_Terceiro, Nome_Fantasia_Terceiro_Cobranca, Descr_Especie_Titulo, Numero_Titulo;
    QString Descr_Conta_Grupo, Descr_Conta, Numero_Documento;
    QDate Data_Emissao, Data_Vencimento;
    vx::Decimal Titulo_Valor, Juros_Saldo, Multa_Saldo, Abatimento_Valor;
    int ID_Titulo = 0;
};

// The value of a grouping or ordering field: dates compare as dates, texts case-sensitive.
struct Chave {
    // Chave_de fills only one of the two members. A text key leaves the date null, so two text
    // keys tie on the date and the text decides.
    QDate data;
    QString texto;
    // A null QDate orders before valid ones, so undated titles come first in their company. Texts
    // compare by character code, not by locale: "Zeta" comes before "alfa".
    bool operator<(const Chave &o) const { return data != o.data ? data < o.data : texto < o.texto; }
    bool operator==(const Chave &o) const { return data == o.data && texto == o.texto; }
};

// Maps a field name to the sort key of a row. A name not tested here falls through to Descr_Conta,
// so a new grouping needs its own branch or it will silently group by account.
Chave Chave_de(const Linha_Analitica &l, const QString &campo)
{
    if (campo == QLatin1String("Data_Emissao"))
        return {l.Data_Emissao, {}};
    if (campo == QLatin1String("Data_Vencimento"))
        return {l.Data_Vencimento, {}};
    if (campo == QLatin1String("Nome_Fantasia_Terceiro"))
        return {{}, l.Nome_Fantasia_Terceiro};
    if (campo == QLatin1String("Descr_Conta_Grupo"))
        return {{}, l.Descr_Conta_Grupo};
    return {{}, l.Descr_Conta};
}

// Gives the group text to print: 5 March 2024 becomes "05/03/2024". An undated title has neither a
// valid date nor a text, so its group text is empty.
QString Texto_da_Chave(const Chave &c) { return c.data.isValid() ? c.data.toString(QStringLiteral("dd/MM/yyyy")) : c.texto; }

} // namespace

TfrmFI_Relatorio_Financeiro_Contabil::TfrmFI_Relatorio_Financeiro_Contabil(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmFI_Relatorio_Financeiro_Contabil"));
    setWindowTitle(QStringLiteral("Relatório Financeiro / Contábil"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    using FT = vx::FieldType;
    // The field order is a contract with btnProcura_ContaClick, which appends its seven values by
    // position. The hidden company and account ids are what Escolhas later reads; the visible
    // texts serve the grid.
    vx::declareFields(RxMDFI_Conta, {{"ID_Empresa_Conta", "ID_Empresa_Conta", FT::Integer, 0, vx::Hidden},
                                     {"ID_Conta", "ID_Conta", FT::Integer, 0, vx::Hidden},
                                     {"Nome_Fantasia_Empresa", "Empresa", FT::String, 30},
                                     {"Descr_Conta_Grupo", "Grupo da Conta", FT::String, 50},
                                     {"Descr_Conta", "Conta", FT::String, 50},
                                     {"ID_Empresa", "ID_Empresa", FT::Integer, 0, vx::Hidden},
                                     {"ID_Conta_Grupo", "ID_Conta_Grupo", FT::Integer, 0, vx::Hidden}});
    RxMDFI_Conta.createDataSet();
    vx::declareFields(RxMDPG_Terceiro_Selecionado, {{"Razao_Social", "Terceiro", FT::String, 60},
                                                    {"Tipo_de_Pessoa", "Tipo de Pessoa", FT::String, 1, vx::Hidden},
                                                    {"CNPJ_CPF", "CNPJ/CPF", FT::String, 15, vx::Hidden}});
    RxMDPG_Terceiro_Selecionado.createDataSet();
    // The grids are built further down over these two sources, so the in-memory tables are created
    // and attached first.
    dsFI_Conta.setDataSet(&RxMDFI_Conta);
    dsPG_Terceiro_Selecionado.setDataSet(&RxMDPG_Terceiro_Selecionado);

    vx::FormBuilder form(this);
    auto topo = form.row();
    edtData_Base = topo.field(QStringLiteral("Data Base"), QStringLiteral("edtData_Base"), new vx::DBDateEdit());
    cbTitulos_em_Aberto = topo.field<QComboBox>(QStringLiteral("Títulos em Aberto"), QStringLiteral("cbTitulos_em_Aberto"));
    cbTitulos_em_Aberto->addItems({QStringLiteral("Contas à Pagar"), QStringLiteral("Contas à Receber")});
    // Starts with no side chosen, so the user has to decide; Validar_Parametros refuses a negative
    // index.
    cbTitulos_em_Aberto->setCurrentIndex(-1);
    cbTodas_as_Filiais = J::Caixa(topo, "cbTodas_as_Filiais", "Todas as Filiais", true);
    topo.stretch();

    auto especies = form.row();
    grboxContas_a_Receber = J::Caixas_Contas_a_Receber(especies, cbDuplicatas_Contas_Receber, cbCheques_Contas_Receber, cbDUT_Contas_Receber,
                                                       cbAviso_Debito_CR, cbAviso_Credito_CR);
    auto pagar = especies.group(QStringLiteral("grboxContas_a_Pagar"), QStringLiteral("Contas à Pagar"));
    grboxContas_a_Pagar = qobject_cast<QGroupBox *>(pagar.container());
    auto pagar1 = pagar.row();
    cbDuplicatas_Contas_Pagar = J::Caixa(pagar1, "cbDuplicatas_Contas_Pagar", "Títulos à Pagar", true);
    cbCheques_Contas_Pagar = J::Caixa(pagar1, "cbCheques_Contas_Pagar", "Cheques à Pagar", true);
    auto pagar2 = pagar.row();
    cbAviso_Credito_CP = J::Caixa(pagar2, "cbAviso_Credito_CP", "Avisos de Crédito", true);
    cbAviso_Debito_CP = J::Caixa(pagar2, "cbAviso_Debito_CP", "Avisos de Débito");
    // Both species groups stay hidden until a side is picked, when cbTitulos_em_AbertoChange shows
    // the matching one. The ticks set by default in a hidden group have no effect, because
    // Escolhas reads only the chosen side.
    grboxContas_a_Receber->setVisible(false);
    grboxContas_a_Pagar->setVisible(false);

    auto escolhas = form.row();
    auto agrupar = escolhas.group(QStringLiteral("gbAgrupamento"), QStringLiteral("Agrupamento"));
    gbAgrupamento = qobject_cast<QGroupBox *>(agrupar.container());
    rbAgrupar_Emissao = J::Opcao(agrupar, "rbAgrupar_Emissao", "Data Emissão");
    rbAgrupar_Terceiro = J::Opcao(agrupar, "rbAgrupar_Terceiro", "Terceiro");
    rbAgrupar_Vencimento = J::Opcao(agrupar, "rbAgrupar_Vencimento", "Data Vencimento");
    rbAgrupar_Contas = J::Opcao(agrupar, "rbAgrupar_Contas", "Contas");
    rbAgrupar_Grupo_Contas = J::Opcao(agrupar, "rbAgrupar_Grupo_Contas", "Grupo Contas");
    auto ordenar = escolhas.group(QStringLiteral("gbOrdenacao"), QStringLiteral("Ordenação"));
    gbOrdenacao = qobject_cast<QGroupBox *>(ordenar.container());
    rbOrdenar_Vencimento = J::Opcao(ordenar, "rbOrdenar_Vencimento", "Data Vencimento");
    rbOrdenar_Emissao = J::Opcao(ordenar, "rbOrdenar_Emissao", "Data Emissão");
    rbOrdenar_Terceiro = J::Opcao(ordenar, "rbOrdenar_Terceiro", "Terceiro");
    auto opcoes = escolhas.group(QStringLiteral("gbOpcoes"), QStringLiteral("Opções"));
    cbOrdenar_por_Valor_Pendente = J::Caixa(opcoes, "cbOrdenar_por_Valor_Pendente", "&Ordenar por Valor Pendente");
    // Enabled only by rbAgruparClick, for the groupings where ordering by a third party's total
    // applies.
    cbOrdenar_por_Valor_Pendente->setEnabled(false);
    cbRelatorio_Sintetico = J::Caixa(opcoes, "cbRelatorio_Sintetico", "Sintético");
    cbNao_Listar_Titulos_com_apenas_juros_multas_pendente = J::Caixa(opcoes, "cbNao_Listar_Titulos_com_apenas_juros_multas_pendente",
                                                                     "NÃO Listar Títulos que possuem somente Juros/Multa Pendentes");
    cbSelecionar_Contas_que_nao_serao_impressas =
        J::Caixa(opcoes, "cbSelecionar_Contas_que_nao_serao_impressas", "Selecionar Contas que não serão impressas", true);
    // The clicked signal comes from the user and not from setChecked, so code that changes these
    // buttons does not re-enter the handler. The button is captured by value because the loop
    // variable is gone by the time a click arrives.
    for (QRadioButton *b : {rbAgrupar_Emissao, rbAgrupar_Vencimento, rbAgrupar_Terceiro, rbAgrupar_Contas, rbAgrupar_Grupo_Contas})
        QObject::connect(b, &QRadioButton::clicked, this, [this, b] { vx::guarded([this, b] { rbAgruparClick(b); }); });
    // Ordering by third party under a grouping by issue date also allows the pending order.
    QObject::connect(rbOrdenar_Terceiro, &QRadioButton::clicked, this, [this] {
        vx::guarded([this] {
            if (rbAgrupar_Emissao->isChecked())
                rbAgruparClick(rbAgrupar_Emissao);
        });
    });

    auto paginas = form.tabs(QStringLiteral("pcListas"));
    pcListas = paginas.widget();
    const auto lista = Relatorio_de_Titulos_Janela::Lista_de_Filtro;
    // This page must stay the first one: cbSelecionar_Contas_que_nao_serao_impressasClick renames
    // the tab at index 0.
    lista(paginas.page(QStringLiteral("tsContas"), QStringLiteral("Contas que não serão impressas")), "dbgContas", dsFI_Conta, "btnProcura_Conta",
          "btnApagar_Contas", dbgContas, btnProcura_Conta, btnApagar_Contas, [this] { btnProcura_ContaClick(); }, RxMDFI_Conta);
    auto bTerceiro = lista(paginas.page(QStringLiteral("tsTerceiro"), QStringLiteral("Terceiro")), "dbgTerceiro", dsPG_Terceiro_Selecionado,
                           "btnProcura_Terceiro", "btnApagar_Terceiro", dbgTerceiro, btnProcura_Terceiro, btnApagar_Terceiro,
                           [this] { J::Procurar_Terceiro_para(this, RxMDPG_Terceiro_Selecionado); }, RxMDPG_Terceiro_Selecionado);
    cbRetornar_Filiais_Terceiro = J::Caixa(bTerceiro, "cbRetornar_Filiais_Terceiro", "Trazer todas as Filiais dos Terceiros selecionados", true);

    auto botoes = form.row();
    botoes.stretch();
    btnImprimir = botoes.button(QStringLiteral("btnImprimir"), QStringLiteral("&Imprimir"), [this] { btnImprimirClick(); });

    // The activated signal fires on the user's choice only. Code that sets the index itself would
    // have to call cbTitulos_em_AbertoChange to bring the right group into view.
    QObject::connect(cbTitulos_em_Aberto, &QComboBox::activated, this, [this] { vx::guarded([this] { cbTitulos_em_AbertoChange(); }); });
    QObject::connect(cbSelecionar_Contas_que_nao_serao_impressas, &QCheckBox::clicked, this,
                     [this] { vx::guarded([this] { cbSelecionar_Contas_que_nao_serao_impressasClick(); }); });
    QObject::connect(cbRelatorio_Sintetico, &QCheckBox::clicked, this, [this] { vx::guarded([this] { cbRelatorio_SinteticoClick(); }); });
}

// Also false while nothing is chosen, when the payable branch would be taken. Callers that need a
// real side must run after the index check in Validar_Parametros.
bool TfrmFI_Relatorio_Financeiro_Contabil::Receber() const { return cbTitulos_em_Aberto->currentIndex() == kReceber; }

void TfrmFI_Relatorio_Financeiro_Contabil::cbTitulos_em_AbertoChange()
{
    // Each group is tested against its own index, so -1 hides both.
    grboxContas_a_Pagar->setVisible(cbTitulos_em_Aberto->currentIndex() == 0);
    grboxContas_a_Receber->setVisible(cbTitulos_em_Aberto->currentIndex() == kReceber);
}

void TfrmFI_Relatorio_Financeiro_Contabil::cbSelecionar_Contas_que_nao_serao_impressasClick()
{
    // Changes only the caption. The accounts already listed stay and take the opposite meaning,
    // from left out to the only ones wanted, through Contas_Nao_Impressas in Escolhas.
    pcListas->setTabText(0, cbSelecionar_Contas_que_nao_serao_impressas->isChecked() ? QStringLiteral("Contas que não serão impressas")
                                                                                      : QStringLiteral("Contas que serão impressas"));
}

void TfrmFI_Relatorio_Financeiro_Contabil::cbRelatorio_SinteticoClick()
{
    // The synthetic report neither groups nor orders by these choices, so their controls are
    // hidden. Validar_Parametros skips a hidden group, which is what lets a synthetic print
    // through with no radio button marked.
    const bool sintetico = cbRelatorio_Sintetico->isChecked();
    gbAgrupamento->setVisible(!sintetico);
    gbOrdenacao->setVisible(!sintetico);
    cbOrdenar_por_Valor_Pendente->setVisible(!sintetico);
    // Clears the choices so that going back to the analytic report makes the user choose again. Qt
    // ignores setChecked(false) on the checked button of an exclusive group, so a plain call in
    // place of the helper would leave the old choice marked.
    if (sintetico)
        for (QRadioButton *b : {rbAgrupar_Emissao, rbAgrupar_Terceiro, rbAgrupar_Vencimento, rbAgrupar_Contas, rbAgrupar_Grupo_Contas, rbOrdenar_Vencimento,
                                rbOrdenar_Emissao, rbOrdenar_Terceiro})
            J::Limpar(b);
}

void TfrmFI_Relatorio_Financeiro_Contabil::rbAgruparClick(QRadioButton *Agrupamento)
{
    // Pairs each grouping with the ordering on the same field. The two account groupings have no
    // pair, since no ordering by account is offered.
    J::Ordenacao_do_Agrupamento(Agrupamento, {{rbAgrupar_Emissao, rbOrdenar_Emissao}, {rbAgrupar_Vencimento, rbOrdenar_Vencimento},
                                              {rbAgrupar_Terceiro, rbOrdenar_Terceiro}});
    // The pending order ranks third parties by their total, so it is offered when grouping by
    // third party, or by issue date with the third party ordering. Grouping by due date or by
    // account turns it off.
    const bool pendente = Agrupamento == rbAgrupar_Terceiro || (Agrupamento == rbAgrupar_Emissao && rbOrdenar_Terceiro->isChecked());
    cbOrdenar_por_Valor_Pendente->setEnabled(pendente);
    // Disabling alone is not enough: Imprimir_Analitico looks at the tick and not at the enabled
    // state, so a leftover tick would still replace the chosen order.
    if (!pendente)
        cbOrdenar_por_Valor_Pendente->setChecked(false);
}

void TfrmFI_Relatorio_Financeiro_Contabil::btnProcura_ContaClick()
{
    // Picks an account in two steps: the search form yields a filter, then the tree shows the
    // accounts that match it for one to be chosen.
    TfrmProcuraFI_Conta procura(this);
    procura.Buscar_Informacoes_Grupo_de_Conta = true;
    vx::showModal(procura);
    // A blank filter ends the operation here, before the tree is opened.
    if (procura.sSQL_Filtro.trimmed().isEmpty())
        return;
    const std::optional<TConta_da_Arvore> conta = Escolher_Conta_da_Arvore(this, procura.sSQL_Filtro, frmMain->Empresa_Atual);
    if (!conta)
        return;
    // The values follow the declared field order. The last two, ID_Empresa and ID_Conta_Grupo,
    // stay null; the account's company goes into the first field, ID_Empresa_Conta, which is the
    // one Escolhas reads.
    RxMDFI_Conta.appendRecord({vx::Value(conta->ID_Empresa), vx::Value(conta->ID_Conta), vx::Value(conta->Nome_Fantasia_Empresa),
                               vx::Value(conta->Descr_Conta_Grupo), vx::Value(conta->Descr_Conta), vx::Value(), vx::Value()});
}

bool TfrmFI_Relatorio_Financeiro_Contabil::Validar_Parametros()
{
    // Day 30/12/1899 is the zero of the Delphi and OLE date count, so that day and anything before
    // it is treated as a date not filled in.
    if (edtData_Base->isEmpty() || edtData_Base->date() <= QDate(1899, 12, 30)) {
        vx::information(QStringLiteral("Deve ser informado a Data Base para emissão do relatório!"));
        return false;
    }
    // Must come before the species check below, which calls Receber and would take an unchosen
    // side for payable.
    if (cbTitulos_em_Aberto->currentIndex() < 0) {
        vx::information(QStringLiteral("Necessário informar o Tipo de Relatório!"));
        return false;
    }
    const auto algum = [](std::initializer_list<const QRadioButton *> bs) {
        return std::any_of(bs.begin(), bs.end(), [](const QRadioButton *b) { return b->isChecked(); });
    };
    // Uses isHidden and not isVisible: isVisible is also false when a parent is not on screen,
    // while isHidden reflects the explicit hiding done for the synthetic report.
    if (!gbAgrupamento->isHidden() && !algum({rbAgrupar_Emissao, rbAgrupar_Terceiro, rbAgrupar_Vencimento, rbAgrupar_Contas, rbAgrupar_Grupo_Contas})) {
        vx::information(QStringLiteral("Necessário selecionar o Tipo de Agrupamento!"));
        return false;
    }
    if (!gbOrdenacao->isHidden() && !algum({rbOrdenar_Vencimento, rbOrdenar_Emissao, rbOrdenar_Terceiro})) {
        vx::information(QStringLiteral("Necessário selecionar o Tipo de Ordenação!"));
        return false;
    }
    // Without a species the select would list none: refused as the titles report does.
    if (Escolhas().Especies.isEmpty()) {
        vx::information(Receber() ? QStringLiteral("Necessário Informar o Tipo de Título à Receber")
                                  : QStringLiteral("Necessário Informar o Tipo de Título à Pagar"));
        return false;
    }
    return true;
}

// Takes a snapshot of the screen for the select builder. It runs twice in a print, in the
// validation and again to build the select, and it walks the account list, so the grid's current
// row moves.
Escolhas_Financeiro_Contabil TfrmFI_Relatorio_Financeiro_Contabil::Escolhas()
{
    Escolhas_Financeiro_Contabil e;
    e.Data_Base = edtData_Base->date();
    // The flags are matched by position, and the two sides differ: receivable passes the debit
    // notice before the credit notice, payable passes the credit notice first. Swapping a pair
    // still compiles but selects the wrong species.
    e.Especies = Receber() ? Especies_Financeiro_Contabil(true, {cbDuplicatas_Contas_Receber->isChecked(), cbCheques_Contas_Receber->isChecked(),
                                                                 cbDUT_Contas_Receber->isChecked(), cbAviso_Debito_CR->isChecked(),
                                                                 cbAviso_Credito_CR->isChecked()})
                           : Especies_Financeiro_Contabil(false, {cbDuplicatas_Contas_Pagar->isChecked(), cbCheques_Contas_Pagar->isChecked(),
                                                                  cbAviso_Credito_CP->isChecked(), cbAviso_Debito_CP->isChecked()});
    e.Todas_as_Filiais = cbTodas_as_Filiais->isChecked();
    e.Empresa_Atual = frmMain->Empresa_Atual;
    e.Nao_Listar_Somente_Juros_Multas = cbNao_Listar_Titulos_com_apenas_juros_multas_pendente->isChecked();
    e.Contas_Nao_Impressas = cbSelecionar_Contas_que_nao_serao_impressas->isChecked();
    // An account is identified by its company together with its id, so both go into the list. With
    // no accounts listed the loop adds nothing.
    for (RxMDFI_Conta.first(); !RxMDFI_Conta.eof(); RxMDFI_Conta.next())
        e.Contas << QPair<int, int>{RxMDFI_Conta.fieldByName(QStringLiteral("ID_Empresa_Conta"))->asInteger(),
                                    RxMDFI_Conta.fieldByName(QStringLiteral("ID_Conta"))->asInteger()};
    e.Terceiros = J::Terceiros(RxMDPG_Terceiro_Selecionado);
    e.Filiais_dos_Terceiros = cbRetornar_Filiais_Terceiro->isChecked();
    return e;
}

QString TfrmFI_Relatorio_Financeiro_Contabil::Titulo_do_Relatorio() const
{
    return Receber() ? QStringLiteral("Relação Contábil de Títulos à Receber") : QStringLiteral("Relação Contábil de Títulos à Pagar");
}

void TfrmFI_Relatorio_Financeiro_Contabil::btnImprimirClick()
{
    if (!Validar_Parametros())
        return;
    // Both print routines depend on sSQL being set here: the synthetic one wraps it in a summing
    // select and the analytic one runs it as it is.
    sSQL = Sentenca_Financeiro_Contabil(Escolhas());
    if (cbRelatorio_Sintetico->isChecked())
        Imprimir_Sintetico();
    else
        Imprimir_Analitico();
}

void TfrmFI_Relatorio_Financeiro_Contabil::Imprimir_Sintetico()
{
    vx::ClientDataSet somas{QStringLiteral("cdsFI_Relatorio_Financeiro_Contabil_Sintetico")};
    {
        // The wait message lives only inside this block, so it is gone before the "nothing to
        // print" message or the report opens.
        Mensagem_Aguarde aguarde;
        Abrir_Tabela(somas, QStringLiteral("SFI"), QStringLiteral("dspFI_Titulo"), Sentenca_Financeiro_Contabil_Sintetico(sSQL));
    }
    if (somas.isEmpty()) {
        vx::information(QStringLiteral("Não existem informações a serem impressas com os parâmetros informados"));
        return;
    }
    TrptFI_Relatorio_Financeiro_Contabil_Sintetico relatorio(this);
    // With all branches ticked the figures go beyond one company, so the heading shows the
    // description of the company group that the current company belongs to. Otherwise it shows the
    // current company's own name.
    relatorio.Nome_da_Empresa_no_Relatorio =
        cbTodas_as_Filiais->isChecked()
            ? Select_Generico_Valor_SCT(QStringLiteral("Select B.Descricao_Empresa_Grupo From PG_Empresa A Inner Join PG_Empresa_Grupo B"
                                                       " On B.ID_Empresa_Grupo = A.ID_Empresa_Grupo Where A.ID_Empresa = ")
                                        + vx::sqlNumber(frmMain->Empresa_Atual))
                  .trimmed()
            : frmMain->Nome_Empresa_Atual;
    relatorio.Titulo_Relatorio = Titulo_do_Relatorio();
    relatorio.Data_Base = edtData_Base->date();
    relatorio.Impresso_por = Retornar_Descricao_Entidade(frmMain->Entidade_Atual);
    vx::ClientDataSet &linhas = relatorio.cdsFI_Relatorio_Financeiro_Contabil_Sintetico;
    for (somas.first(); !somas.eof(); somas.next()) {
        // The name is looked up by id for each row, so a long list costs one lookup per line. Rows
        // keep the order of the select.
        const int terceiro = somas.fieldByName(QStringLiteral("ID_Terceiro"))->asInteger();
        linhas.append();
        linhas.fieldByName(QStringLiteral("ID_Terceiro"))->setAsInteger(terceiro);
        linhas.fieldByName(QStringLiteral("Nome_Fantasia"))->setAsString(Retornar_Nome_Fantasia_Terceiro(terceiro));
        // These names must exist in both the summed select and the report's dataset, because each
        // value is copied under the same name.
        for (const char *campo : {"Titulo_Valor", "Titulo_Saldo", "Juros_Saldo", "Multa_Saldo", "Abatimento_Valor"})
            linhas.fieldByName(QString::fromLatin1(campo))->setAsDecimal(somas.fieldByName(QString::fromLatin1(campo))->asDecimal());
        linhas.post();
    }
    // Appending leaves the cursor on the last row, so it is moved back before the report is shown.
    relatorio.cdsFI_Relatorio_Financeiro_Contabil_Sintetico.first();
    relatorio.Visualizar();
}

void TfrmFI_Relatorio_Financeiro_Contabil::Imprimir_Analitico()
{
    struct Grupo {
        QRadioButton *botao;
        const char *campo, *descricao;
    };
    // Links each radio button to the field it groups by and to the label for the group heading.
    // Each field name must also be known to Chave_de.
    const Grupo grupos[] = {{rbAgrupar_Emissao, "Data_Emissao", "Emissão: "},
                            {rbAgrupar_Vencimento, "Data_Vencimento", "Vencimento: "},
                            {rbAgrupar_Terceiro, "Nome_Fantasia_Terceiro", "Terceiro: "},
                            {rbAgrupar_Grupo_Contas, "Descr_Conta_Grupo", "Grupo de Conta: "},
                            {rbAgrupar_Contas, "Descr_Conta", "Contas: "}};
    // Validation has ensured that one grouping is marked; without it the two members would keep
    // the values of the previous print. The labels are read as UTF-8 because "Emissão" has an
    // accent.
    for (const Grupo &g : grupos)
        if (g.botao->isChecked()) {
            Campo_para_Agrupamento = QString::fromLatin1(g.campo);
            Descr_Tipo_Agrupamento = QString::fromUtf8(g.descricao);
        }
    // The third party name is the remaining case, standing for rbOrdenar_Terceiro.
    Campo_para_Ordenacao = rbOrdenar_Emissao->isChecked()      ? QStringLiteral("Data_Emissao")
                           : rbOrdenar_Vencimento->isChecked() ? QStringLiteral("Data_Vencimento")
                                                               : QStringLiteral("Nome_Fantasia_Terceiro");
    std::vector<Linha_Analitica> linhas;
    {
        Mensagem_Aguarde aguarde;
        // The dataset is a member, so later prints already have a connection and only swap in the
        // new select; the first one names the server and provider.
        if (cdsFI_Titulo.connection())
            Reabrir_Tabela(cdsFI_Titulo, sSQL);
        else
            Abrir_Tabela(cdsFI_Titulo, QStringLiteral("SFI"), QStringLiteral("dspFI_Titulo"), sSQL);
        const auto texto = [this](const char *campo) { return cdsFI_Titulo.fieldByName(QString::fromLatin1(campo))->asString().trimmed(); };
        const auto valor = [this](const char *campo) { return cdsFI_Titulo.fieldByName(QString::fromLatin1(campo))->asDecimal(); };
        const auto data = [this](const char *campo) { return cdsFI_Titulo.fieldByName(QString::fromLatin1(campo))->asDate(); };
        // Copies the rows out so that they can be totalled and sorted in memory. Texts are
        // trimmed, so trailing blanks cannot split one group in two.
        for (cdsFI_Titulo.first(); !cdsFI_Titulo.eof(); cdsFI_Titulo.next()) {
            Linha_Analitica l;
            l.Saldo.ID_Empresa = cdsFI_Titulo.fieldByName(QStringLiteral("ID_Empresa"))->asInteger();
            l.Saldo.ID_Terceiro = cdsFI_Titulo.fieldByName(QStringLiteral("ID_Terceiro"))->asInteger();
            l.Saldo.Titulo_Saldo = valor("Titulo_Saldo");
            l.Nome_Fantasia_Empresa = texto("Nome_Fantasia_Empresa");
            l.Nome_Fantasia_Terceiro = texto("Nome_Fantasia_Terceiro");
            l.Nome_Fantasia_Terceiro_Cobranca = texto("Nome_Fantasia_Terceiro_Cobranca");
            l.Descr_Especie_Titulo = texto("Descr_Especie_Titulo");
            l.Numero_Titulo = texto("Numero_Titulo");
            l.Descr_Conta_Grupo = texto("Descr_Conta_Grupo");
            l.Descr_Conta = texto("Descr_Conta");
            l.Numero_Documento = texto("Numero_Documento");
            l.Data_Emissao = data("Data_Emissao");
            l.Data_Vencimento = data("Data_Vencimento");
            l.Titulo_Valor = valor("Titulo_Valor");
            l.Juros_Saldo = valor("Juros_Saldo");
            l.Multa_Saldo = valor("Multa_Saldo");
            l.Abatimento_Valor = valor("Abatimento_Valor");
            l.ID_Titulo = cdsFI_Titulo.fieldByName(QStringLiteral("ID_Titulo"))->asInteger();
            linhas.push_back(l);
        }
        cdsFI_Titulo.close();
    }
    if (linhas.empty()) {
        vx::information(QStringLiteral("Não existem informações a serem impressas com estes parâmetros"));
        return;
    }
    // Each company's total of a third party, whatever the runs its rows form across companies.
    QList<Titulo_Financeiro_Contabil> saldos;
    for (const Linha_Analitica &l : linhas)
        saldos << l.Saldo;
    // The result is copied back by index, so this must run before the sort and must leave the list
    // in the same order and size. Two titles of 100 and 250 for one third party in one company
    // both get 350.
    Totalizar_por_Empresa_e_Terceiro(saldos);
    for (std::size_t i = 0; i < linhas.size(); ++i)
        linhas[i].Saldo.Saldo_Total = saldos[qsizetype(i)].Saldo_Total;
    const bool pendente = cbOrdenar_por_Valor_Pendente->isChecked();
    // Being stable, the sort leaves rows that tie on all criteria in the order of the select. The
    // company always comes first, so no company's rows are interleaved with another's.
    std::stable_sort(linhas.begin(), linhas.end(), [&](const Linha_Analitica &a, const Linha_Analitica &b) {
        if (a.Saldo.ID_Empresa != b.Saldo.ID_Empresa)
            return a.Saldo.ID_Empresa < b.Saldo.ID_Empresa;
        // In this mode the grouping and ordering fields are not compared. Within a company, a
        // third party with a total of 500 comes before one with 300 whatever their dates.
        if (pendente) {
            // The largest total first; a third party's rows stay together.
            if (a.Saldo.Saldo_Total != b.Saldo.Saldo_Total)
                return a.Saldo.Saldo_Total > b.Saldo.Saldo_Total;
            // Equal totals fall back to the name in descending order, so "Beta" precedes "Alfa",
            // and then to the id, which keeps two third parties with the same name apart.
            if (a.Nome_Fantasia_Terceiro != b.Nome_Fantasia_Terceiro)
                return a.Nome_Fantasia_Terceiro > b.Nome_Fantasia_Terceiro;
            return a.Saldo.ID_Terceiro < b.Saldo.ID_Terceiro;
        }
        // Uses the same key as the group text printed below, so rows that share a group heading
        // end up next to each other. The ordering field only decides inside a group.
        const Chave ga = Chave_de(a, Campo_para_Agrupamento), gb = Chave_de(b, Campo_para_Agrupamento);
        if (!(ga == gb))
            return ga < gb;
        return Chave_de(a, Campo_para_Ordenacao) < Chave_de(b, Campo_para_Ordenacao);
    });
    TrptFI_Relatorio_Financeiro_Contabil relatorio(this);
    relatorio.Titulo_Relatorio = Titulo_do_Relatorio();
    relatorio.Descr_Tipo_Agrupamento = Descr_Tipo_Agrupamento;
    relatorio.Data_Base = edtData_Base->date();
    vx::ClientDataSet &impressao = relatorio.RxMDFI_Titulo_Impressao;
    const auto campo = [&impressao](const char *nome) { return impressao.fieldByName(QString::fromLatin1(nome)); };
    const auto dia = [&](const char *nome, const QDate &d) {
        // An invalid date is skipped, so the field stays unset in the new record.
        if (d.isValid())
            campo(nome)->setAsDate(d);
    };
    for (const Linha_Analitica &l : linhas) {
        impressao.append();
        campo("ID_Empresa")->setAsInteger(l.Saldo.ID_Empresa);
        // The group text goes out under the fixed name Campo_para_Agrupamento, so the report can
        // break on a single field whichever grouping was chosen.
        const std::pair<const char *, QString> textos[] = {{"Nome_Fantasia_Empresa", l.Nome_Fantasia_Empresa},
                                                           {"Campo_para_Agrupamento", Texto_da_Chave(Chave_de(l, Campo_para_Agrupamento))},
                                                           {"Nome_Fantasia_Terceiro", l.Nome_Fantasia_Terceiro},
                                                           {"Nome_Fantasia_Terceiro_Cobranca", l.Nome_Fantasia_Terceiro_Cobranca},
                                                           {"Descr_Especie_Titulo", l.Descr_Especie_Titulo},
                                                           {"Numero_Titulo", l.Numero_Titulo},
                                                           {"Descr_Conta_Grupo", l.Descr_Conta_Grupo},
                                                           {"Descr_Conta", l.Descr_Conta},
                                                           {"Numero_Documento", l.Numero_Documento}};
        for (const auto &[nome, texto] : textos)
            campo(nome)->setAsString(texto);
        dia("Data_Emissao", l.Data_Emissao);
        dia("Data_Vencimento", l.Data_Vencimento);
        // Saldo_Total is repeated on each row of a third party within a company, so it must not be
        // summed over the rows; Titulo_Saldo is the amount of the single title.
        const std::pair<const char *, vx::Decimal> valores[] = {{"Titulo_Valor", l.Titulo_Valor},         {"Titulo_Saldo", l.Saldo.Titulo_Saldo},
                                                                {"Juros_Saldo", l.Juros_Saldo},           {"Multa_Saldo", l.Multa_Saldo},
                                                                {"Abatimento_Valor", l.Abatimento_Valor}, {"Saldo_Total", l.Saldo.Saldo_Total}};
        for (const auto &[nome, valor] : valores)
            campo(nome)->setAsDecimal(valor);
        impressao.post();
    }
    relatorio.RxMDFI_Titulo_Impressao.first();
    relatorio.Visualizar();
}

void registerWindows_UfrmFI_Relatorio_Financeiro_Contabil()
{
    // The window is registered under its class name as text, so renaming the class means changing
    // this string and whatever opens the window by it.
    vx::registerWindow<TfrmFI_Relatorio_Financeiro_Contabil>(QStringLiteral("TfrmFI_Relatorio_Financeiro_Contabil"));
}
