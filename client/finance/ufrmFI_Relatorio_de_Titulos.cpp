/*
 * Collects the filters for a report of payable or receivable titles and turns them into a printed
 * report or a debit note document. FormShow picks the mode from Tipo_de_Relatorio, and the click
 * handlers keep conflicting choices apart. Both action buttons follow the same path:
 * Validar_Parametros checks and adjusts the screen, Escolhas copies it into a plain structure, a
 * sentence is built from that into sSQL, and cdsFI_Titulo is opened with it. Validation has to
 * come first, because Escolhas reads the boxes as it finds them.
 */
#include "client/finance/ufrmFI_Relatorio_de_Titulos.h"

#include "client/finance/Listas_de_Relatorio.h"
#include "client/finance/UfrmFI_Conta_Grupo.h"
#include "client/finance/Movimento_Financeiro.h"
#include "client/finance/Nota_de_Debito.h"
#include "client/finance/UfrmProcura_Conta_Arvore.h"
#include "client/finance/UrptFI_Relatorio_de_Titulos.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmEMail_Gerenciador.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"

#include "platform/dataset/Field.h"
#include "platform/files/IniFile.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QUrl>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTabWidget>

#include <algorithm>

namespace Relatorio_de_Titulos_Janela {

// Value of Tipo_de_Relatorio for payables. Every comparison in this window treats other values as
// receivables.
constexpr int kPagar = 1;

// Reads one integer column from the whole list. It moves the list's cursor to the end, and an
// empty list gives an empty result.
QList<int> Ids(vx::ClientDataSet &lista, const char *campo)
{
    QList<int> ids;
    for (lista.first(); !lista.eof(); lista.next())
        ids << lista.fieldByName(QString::fromLatin1(campo))->asInteger();
    return ids;
}

} // namespace Relatorio_de_Titulos_Janela

// The in-memory lists are created before the data sources and grids that show them, and the
// widgets before the connections that capture them by pointer.
TfrmFI_Relatorio_de_Titulos::TfrmFI_Relatorio_de_Titulos(QWidget *owner) : QDialog(owner)
{
    namespace J = Relatorio_de_Titulos_Janela;
    setObjectName(QStringLiteral("frmFI_Relatorio_de_Titulos"));
    setWindowTitle(QStringLiteral("Relatório de Títulos"));
    using FT = vx::FieldType;
    // Both third-party lists share one structure and differ just in the caption of the name
    // column, so rows from either can be read the same way.
    for (vx::ClientDataSet *lista : {&RxMDPG_Terceiro_Selecionado, &RxMDPG_Terceiro_Cobranca_Selecionado}) {
        const bool cobranca = lista == &RxMDPG_Terceiro_Cobranca_Selecionado;
        vx::declareFields(*lista, {{"Razao_Social", cobranca ? "Terceiro de Cobrança" : "Terceiro", FT::String, 60},
                                   {"Tipo_de_Pessoa", "Tipo de Pessoa", FT::String, 1},
                                   {"CNPJ_CPF", "CNPJ/CPF", FT::String, 15}});
        lista->createDataSet();
        // Hidden from the grid but still carried in the row. The person type and the CNPJ or CPF
        // are needed later, for instance for the name of the debit note file.
        lista->fieldByName(QStringLiteral("Tipo_de_Pessoa"))->setVisible(false);
        lista->fieldByName(QStringLiteral("CNPJ_CPF"))->setVisible(false);
    }
    vx::declareFields(RxMDFI_Conta_Grupo, {{"ID_Conta_Grupo", "Código", FT::Integer, 0}, {"Descr_Conta_Grupo", "Grupo de Contas", FT::String, 50}});
    RxMDFI_Conta_Grupo.createDataSet();
    // The user sees the description, while Ids reads this hidden code to build the filters.
    RxMDFI_Conta_Grupo.fieldByName(QStringLiteral("ID_Conta_Grupo"))->setVisible(false);
    // btnProcura_ContaClick appends records by position, so this field order and the one there
    // must change together.
    vx::declareFields(RxMDFI_Conta, {{"Nome_Fantasia_Empresa", "Empresa", FT::String, 30},
                                     {"ID_Empresa", "ID_Empresa", FT::Integer, 0},
                                     {"ID_Conta", "ID_Conta", FT::Integer, 0},
                                     {"Descr_Conta", "Conta", FT::String, 50},
                                     {"ID_Conta_Grupo", "ID_Conta_Grupo", FT::Integer, 0},
                                     {"Descr_Conta_Grupo", "Grupo da Conta", FT::String, 50}});
    RxMDFI_Conta.createDataSet();
    for (const char *oculto : {"ID_Empresa", "ID_Conta", "ID_Conta_Grupo"})
        RxMDFI_Conta.fieldByName(QString::fromLatin1(oculto))->setVisible(false);
    dsPG_Terceiro_Selecionado.setDataSet(&RxMDPG_Terceiro_Selecionado);
    dsPG_Terceiro_Cobranca_Selecionado.setDataSet(&RxMDPG_Terceiro_Cobranca_Selecionado);
    dsFI_Conta_Grupo.setDataSet(&RxMDFI_Conta_Grupo);
    dsFI_Conta.setDataSet(&RxMDFI_Conta);

    vx::FormBuilder form(this);
    auto especies = form.row();
    auto pagar = especies.group(QStringLiteral("grboxContas_a_Pagar"), QStringLiteral("Contas à Pagar"));
    grboxContas_a_Pagar = qobject_cast<QGroupBox *>(pagar.container());
    auto pagar1 = pagar.row();
    cbDuplicatas_Contas_Pagar = J::Caixa(pagar1, "cbDuplicatas_Contas_Pagar", "Títulos à Pagar", true);
    cbCheques_Contas_Pagar = J::Caixa(pagar1, "cbCheques_Contas_Pagar", "Cheques à Pagar", true);
    cbSolicitacao_Verba_Contas_a_Pagar = J::Caixa(pagar1, "cbSolicitacao_Verba_Contas_a_Pagar", "Solicitações de Verba");
    auto pagar2 = pagar.row();
    cbAviso_Credito_CP = J::Caixa(pagar2, "cbAviso_Credito_CP", "Avisos de Crédito", true);
    cbAviso_Debito_CP = J::Caixa(pagar2, "cbAviso_Debito_CP", "Avisos de Débito");
    grboxContas_a_Receber = J::Caixas_Contas_a_Receber(especies, cbDuplicatas_Contas_Receber, cbCheques_Contas_Receber, cbDUT_Contas_Receber,
                                                       cbAviso_Debito_CR, cbAviso_Credito_CR);
    auto opcoes = J::Situacao_e_Filiais(especies, cbTitulo_Aberto, cbTitulo_Baixado, cbTodas_as_Filiais);
    cbDetalhar_Operacoes_Baixa = J::Caixa(opcoes, "cbDetalhar_Operacoes_Baixa", "Detalhar Operações de Baixa");

    grboxVencimento = J::Datas_dos_Titulos(form, edtEmissao_Inicial, edtEmissao_Final, edtVencimento_Inicial, edtVencimento_Final, edtPagamento_Inicial,
                                           edtPagamento_Final);

    auto escolhas = form.row();
    auto agrupar = escolhas.group(QStringLiteral("grboxAgrupamento"), QStringLiteral("Agrupamento"));
    rbAgrupar_Emissao = J::Opcao(agrupar, "rbAgrupar_Emissao", "Data Emissão");
    rbAgrupar_Vencimento = J::Opcao(agrupar, "rbAgrupar_Vencimento", "Data Vencimento");
    rbAgrupar_Terceiro = J::Opcao(agrupar, "rbAgrupar_Terceiro", "Terceiro");
    rbAgrupar_Contas = J::Opcao(agrupar, "rbAgrupar_Contas", "Contas");
    rbAgrupar_Grupo_Contas = J::Opcao(agrupar, "rbAgrupar_Grupo_Contas", "Grupo Contas");
    auto ordenar = escolhas.group(QStringLiteral("grboxOrdenacao"), QStringLiteral("Ordenação"));
    rbOrdenar_Emissao = J::Opcao(ordenar, "rbOrdenar_Emissao", "Data Emissão");
    rbOrdenar_Vencimento = J::Opcao(ordenar, "rbOrdenar_Vencimento", "Data Vencimento");
    rbOrdenar_Terceiro = J::Opcao(ordenar, "rbOrdenar_Terceiro", "Terceiro");
    auto troca = escolhas.group(QStringLiteral("grboxTroca"), QStringLiteral("Troca"));
    cbMostrar_Operacoes_Troca = J::Caixa(troca, "cbMostrar_Operacoes_Troca", "Mostrar Operações de Troca");
    cbSomente_Operacoes_Troca = J::Caixa(troca, "cbSomente_Operacoes_Troca", "Somente Operações de Troca");
    // The clicked signal comes from the user and not from setChecked. Code that selects a
    // grouping, as the Solicitações de Verba box does, therefore does not pass through
    // rbAgruparClick.
    for (QRadioButton *b : {rbAgrupar_Emissao, rbAgrupar_Vencimento, rbAgrupar_Terceiro, rbAgrupar_Contas, rbAgrupar_Grupo_Contas})
        QObject::connect(b, &QRadioButton::clicked, this, [this, b] { rbAgruparClick(b); });

    auto lado_a_lado = form.row();
    auto outras = lado_a_lado.group(QStringLiteral("grboxOpcoes"), QStringLiteral("Opções"));
    cbNao_Listar_Titulos_com_apenas_juros_multas_pendente = J::Caixa(outras, "cbNao_Listar_Titulos_com_apenas_juros_multas_pendente",
                                                                     "NÃO Listar Títulos que possuem somente Juros/Multa Pendentes");
    cbListar_Titulos_com_apenas_juros_multas_pendente =
        J::Caixa(outras, "cbListar_Titulos_com_apenas_juros_multas_pendente", "Listar Títulos que possuem somente Juros/Multas Pendentes");
    cbTitulos_Devem_Permanecer_em_Carteira =
        J::Caixa(outras, "cbTitulos_Devem_Permanecer_em_Carteira", "Listar somente Títulos que devem permanecer em Carteira");
    cbNao_Listar_Titulos_Devem_Permanecer_em_Carteira =
        J::Caixa(outras, "cbNao_Listar_Titulos_Devem_Permanecer_em_Carteira", "NÃO Listar Títulos que devem permanecer em Carteira");
    cbListar_Acompanhamento_de_Cobranca = J::Caixa(outras, "cbListar_Acompanhamento_de_Cobranca",
                                                   "Listar informações relativas ao Acompanhamento de Cobrança");

    auto paginas = lado_a_lado.tabs(QStringLiteral("pcFiltros"));
    pcFiltros = paginas.widget();
    const auto lista = Relatorio_de_Titulos_Janela::Lista_de_Filtro;
    auto pTerceiro = paginas.page(QStringLiteral("tsTerceiro"), QStringLiteral("Terceiro"));
    auto bTerceiro = lista(pTerceiro, "dbgTerceiro", dsPG_Terceiro_Selecionado, "btnProcura_Terceiro", "btnApagar_Terceiro", dbgTerceiro,
                           btnProcura_Terceiro, btnApagar_Terceiro, [this] { btnProcura_TerceiroClick(); }, RxMDPG_Terceiro_Selecionado);
    cbRetornar_Filiais_Terceiro = J::Caixa(bTerceiro, "cbRetornar_Filiais_Terceiro", "Trazer todas as Filiais dos Terceiros selecionados", true);
    auto pCobranca = paginas.page(QStringLiteral("tsTerceiro_Cobranca"), QStringLiteral("Terceiro de Cobrança"));
    // Kept so that FormShow can find the tab's index and hide it for payables.
    tsTerceiro_Cobranca = pCobranca.container();
    auto bCobranca = lista(pCobranca, "dbgTerceiro_Cobranca", dsPG_Terceiro_Cobranca_Selecionado, "btnProcura_Terceiro_de_Cobranca",
                           "btnApagar_Terceiro_Cobranca", dbgTerceiro_Cobranca, btnProcura_Terceiro_de_Cobranca, btnApagar_Terceiro_Cobranca,
                           [this] { btnProcura_Terceiro_de_CobrancaClick(); }, RxMDPG_Terceiro_Cobranca_Selecionado);
    cbRetornar_Filiais_Terceiro_Cobranca = J::Caixa(bCobranca, "cbRetornar_Filiais_Terceiro_Cobranca",
                                                    "Trazer todas as Filiais dos Terceiros de Cobrança selecionados", true);
    lista(paginas.page(QStringLiteral("tsGrupo_de_Contas"), QStringLiteral("Grupo de Contas")), "dbgGrupo_de_Contas", dsFI_Conta_Grupo,
          "btnProcura_Grupo_de_Contas", "btnApagar_Grupo_de_Contas", dbgGrupo_de_Contas, btnProcura_Grupo_de_Contas, btnApagar_Grupo_de_Contas,
          [this] { btnProcura_Grupo_de_ContasClick(); }, RxMDFI_Conta_Grupo);
    lista(paginas.page(QStringLiteral("tsContas"), QStringLiteral("Contas")), "dbgContas", dsFI_Conta, "btnProcura_Conta", "btnApagar_Contas",
          dbgContas, btnProcura_Conta, btnApagar_Contas, [this] { btnProcura_ContaClick(); }, RxMDFI_Conta);

    auto botoes = form.row();
    botoes.stretch();
    btnGerar_Nota_de_Debito = botoes.button(QStringLiteral("btnGerar_Nota_de_Debito"), QStringLiteral("Gerar Nota de Débito"),
                                            [this] { btnGerar_Nota_de_DebitoClick(); });
    btnImprimir = botoes.button(QStringLiteral("btnImprimir"), QStringLiteral("&Imprimir"), [this] { btnImprimirClick(); });

    // These too use clicked: a handler that changes another box through setChecked does not set
    // off that box's own handler, so the mutual exclusions below cannot loop.
    QObject::connect(cbSomente_Operacoes_Troca, &QCheckBox::clicked, this, [this] { cbSomente_Operacoes_TrocaClick(); });
    QObject::connect(cbSolicitacao_Verba_Contas_a_Pagar, &QCheckBox::clicked, this, [this] { cbSolicitacao_Verba_Contas_a_PagarClick(); });
    QObject::connect(cbTitulo_Baixado, &QCheckBox::clicked, this, [this] { cbTitulo_BaixadoClick(); });
    // Both boxes are connected, each with the other as its opposite, so one handler serves both
    // directions.
    for (const auto &par : {std::pair{cbNao_Listar_Titulos_com_apenas_juros_multas_pendente, cbListar_Titulos_com_apenas_juros_multas_pendente},
                            std::pair{cbListar_Titulos_com_apenas_juros_multas_pendente, cbNao_Listar_Titulos_com_apenas_juros_multas_pendente}})
        QObject::connect(par.first, &QCheckBox::clicked, this, [this, par] { cbApenas_JurosClick(par.first, par.second); });
    // Same pairing for the two wallet boxes, which exclude each other.
    for (const auto &par : {std::pair{cbTitulos_Devem_Permanecer_em_Carteira, cbNao_Listar_Titulos_Devem_Permanecer_em_Carteira},
                            std::pair{cbNao_Listar_Titulos_Devem_Permanecer_em_Carteira, cbTitulos_Devem_Permanecer_em_Carteira}})
        QObject::connect(par.first, &QCheckBox::clicked, this, [this, par] { cbCarteiraClick(par.first, par.second); });

    // FormCreate: both kinds hidden until the mode is known, the first tab shown.
    grboxContas_a_Pagar->setVisible(false);
    grboxContas_a_Receber->setVisible(false);
    pcFiltros->setCurrentIndex(0);
}

// A spontaneous show comes from the window system, for example when a minimised window is
// restored. Skipping it keeps FormShow from running again on such an event.
void TfrmFI_Relatorio_de_Titulos::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        vx::guarded([this] { FormShow(); });
}

// Applies the mode: payables show their own group of boxes, receivables show theirs plus the
// collection tab, the collection follow-up option and the debit note button.
void TfrmFI_Relatorio_de_Titulos::FormShow()
{
    // Must come first, since everything below depends on the mode read here.
    vx::takeProperty(this, "Tipo_de_Relatorio", Tipo_de_Relatorio);
    const bool pagar = Tipo_de_Relatorio == Relatorio_de_Titulos_Janela::kPagar;
    grboxContas_a_Pagar->setVisible(pagar);
    grboxContas_a_Receber->setVisible(!pagar);
    // The index is looked up from the page itself, so reordering the tabs does not break this
    // line.
    pcFiltros->setTabVisible(pcFiltros->indexOf(tsTerceiro_Cobranca), !pagar);
    cbListar_Acompanhamento_de_Cobranca->setVisible(!pagar);
    btnGerar_Nota_de_Debito->setVisible(!pagar);
}

// True when there is no selected row, date, grouping, ordering or box from the list below. The
// interest and fine options, the wallet options, the follow-up option and the two branch options
// are left out, so on their own they do not count as a criterion.
bool TfrmFI_Relatorio_de_Titulos::Tudo_Vazio() const
{
    const QList<const vx::ClientDataSet *> listas = {&RxMDPG_Terceiro_Selecionado, &RxMDPG_Terceiro_Cobranca_Selecionado, &RxMDFI_Conta_Grupo,
                                                    &RxMDFI_Conta};
    for (const vx::ClientDataSet *l : listas)
        if (!l->isEmpty())
            return false;
    for (const vx::DBDateEdit *d : {edtEmissao_Inicial, edtEmissao_Final, edtVencimento_Inicial, edtVencimento_Final, edtPagamento_Inicial,
                                    edtPagamento_Final})
        if (!d->isEmpty())
            return false;
    for (const QRadioButton *b : {rbAgrupar_Emissao, rbAgrupar_Vencimento, rbAgrupar_Terceiro, rbAgrupar_Contas, rbAgrupar_Grupo_Contas,
                                  rbOrdenar_Emissao, rbOrdenar_Vencimento, rbOrdenar_Terceiro})
        if (b->isChecked())
            return false;
    for (const QCheckBox *c : {cbDuplicatas_Contas_Pagar, cbCheques_Contas_Pagar, cbSolicitacao_Verba_Contas_a_Pagar, cbAviso_Credito_CP,
                               cbAviso_Debito_CP, cbDuplicatas_Contas_Receber, cbCheques_Contas_Receber, cbDUT_Contas_Receber, cbAviso_Debito_CR,
                               cbAviso_Credito_CR, cbMostrar_Operacoes_Troca, cbSomente_Operacoes_Troca, cbDetalhar_Operacoes_Baixa,
                               cbTitulo_Aberto, cbTitulo_Baixado, cbTodas_as_Filiais})
        if (c->isChecked())
            return false;
    return true;
}

// Checks run in a fixed order and stop at the first failure, with one message for it. It also
// changes the screen: boxes of the other mode are cleared, and a payment range switches the
// write-off details on. For a debit note the grouping is not required; the other checks are the
// same.
bool TfrmFI_Relatorio_de_Titulos::Validar_Parametros(bool Nota_de_Debito)
{
    namespace J = Relatorio_de_Titulos_Janela;
    // Runs before the other mode's boxes are cleared, so they still count here. The type check
    // below, made after the clearing, looks at the current mode alone.
    if (Tudo_Vazio()) {
        vx::information(QStringLiteral("Deve ser informado algum Critério de Seleção!"));
        return false;
    }
    const QList<QCheckBox *> pagar = {cbDuplicatas_Contas_Pagar, cbCheques_Contas_Pagar, cbAviso_Credito_CP, cbAviso_Debito_CP,
                                      cbSolicitacao_Verba_Contas_a_Pagar};
    const QList<QCheckBox *> receber = {cbDuplicatas_Contas_Receber, cbCheques_Contas_Receber, cbDUT_Contas_Receber, cbAviso_Debito_CR,
                                        cbAviso_Credito_CR};
    const bool modo_pagar = Tipo_de_Relatorio == J::kPagar;
    // The other mode's boxes never reach the select.
    for (QCheckBox *c : modo_pagar ? receber : pagar)
        c->setChecked(false);
    // Refers to one of the two local lists without copying it. In payable mode the Solicitações de
    // Verba box is enough by itself to satisfy this check.
    const QList<QCheckBox *> &do_modo = modo_pagar ? pagar : receber;
    if (std::none_of(do_modo.begin(), do_modo.end(), [](const QCheckBox *c) { return c->isChecked(); })) {
        vx::information(modo_pagar ? QStringLiteral("Necessário Informar o Tipo de Título à Pagar")
                                   : QStringLiteral("Necessário Informar o Tipo de Título à Receber"));
        return false;
    }
    const auto algum = [](std::initializer_list<const QRadioButton *> bs) {
        return std::any_of(bs.begin(), bs.end(), [](const QRadioButton *b) { return b->isChecked(); });
    };
    // The debit note lists the titles without groups, so it skips this one check.
    if (!Nota_de_Debito && !algum({rbAgrupar_Emissao, rbAgrupar_Vencimento, rbAgrupar_Terceiro, rbAgrupar_Contas, rbAgrupar_Grupo_Contas})) {
        vx::information(QStringLiteral("Necessário Selecionar Algum Agrupamento!"));
        return false;
    }
    if (!algum({rbOrdenar_Emissao, rbOrdenar_Vencimento, rbOrdenar_Terceiro})) {
        vx::information(QStringLiteral("Necessário Selecionar Alguma Ordenação!"));
        return false;
    }
    // Open and settled may both be checked; having neither is what is refused.
    if (!cbTitulo_Aberto->isChecked() && !cbTitulo_Baixado->isChecked()) {
        vx::information(QStringLiteral("Necessário Informar a Situação do Título"));
        return false;
    }
    // Kept in a variable because it is used twice: as one of the three accepted ranges and, at the
    // end, to switch the details on.
    const bool pagamento = J::Completo(edtPagamento_Inicial, edtPagamento_Final);
    if (!J::Completo(edtEmissao_Inicial, edtEmissao_Final) && !J::Completo(edtVencimento_Inicial, edtVencimento_Final) && !pagamento) {
        vx::information(QStringLiteral("Necessário Informar o Período a ser Impresso"));
        return false;
    }
    // A payment range is about the write-offs: they are printed.
    if (pagamento)
        cbDetalhar_Operacoes_Baixa->setChecked(true);
    return true;
}

// Copies the screen into a structure that the sentence builders can use without touching widgets.
// It validates nothing and shows no message.
Escolhas_de_Titulos TfrmFI_Relatorio_de_Titulos::Escolhas()
{
    namespace J = Relatorio_de_Titulos_Janela;
    Escolhas_de_Titulos e;
    const bool pagar = Tipo_de_Relatorio == J::kPagar;
    if (pagar) {
        // Checked boxes become species codes in this order: cheques and credit notices together
        // give 6, 4. Solicitações de Verba has no code here, because it selects a different report
        // in btnImprimirClick.
        for (const auto &[caixa, codigo] : {std::pair{cbDuplicatas_Contas_Pagar, 5}, std::pair{cbCheques_Contas_Pagar, 6},
                                            std::pair{cbAviso_Credito_CP, 4}, std::pair{cbAviso_Debito_CP, 8}})
            if (caixa->isChecked())
                e.Especies << codigo;
    } else {
        e.Especies = J::Especies_a_Receber_Marcadas(cbDuplicatas_Contas_Receber, cbCheques_Contas_Receber, cbDUT_Contas_Receber, cbAviso_Debito_CR,
                                                    cbAviso_Credito_CR);
    }
    e.Aberto = cbTitulo_Aberto->isChecked();
    e.Baixado = cbTitulo_Baixado->isChecked();
    e.Todas_as_Filiais = cbTodas_as_Filiais->isChecked();
    // Zero stands in for the company when there is no main window.
    e.Empresa_Atual = frmMain ? frmMain->Empresa_Atual : 0;
    e.Terceiros = J::Terceiros(RxMDPG_Terceiro_Selecionado);
    e.Filiais_dos_Terceiros = cbRetornar_Filiais_Terceiro->isChecked();
    // The collection tab is hidden for payables, so its list and branch option are not passed on
    // in that mode.
    if (!pagar) {
        e.Terceiros_de_Cobranca = J::Terceiros(RxMDPG_Terceiro_Cobranca_Selecionado);
        e.Filiais_dos_Terceiros_de_Cobranca = cbRetornar_Filiais_Terceiro_Cobranca->isChecked();
    }
    e.Grupos_de_Contas = J::Ids(RxMDFI_Conta_Grupo, "ID_Conta_Grupo");
    e.Contas = J::Ids(RxMDFI_Conta, "ID_Conta");
    J::Periodos_e_Troca(e, edtEmissao_Inicial, edtEmissao_Final, edtVencimento_Inicial, edtVencimento_Final, edtPagamento_Inicial, edtPagamento_Final,
                        cbMostrar_Operacoes_Troca, cbSomente_Operacoes_Troca);
    e.Nao_Listar_Somente_Juros_Multas = cbNao_Listar_Titulos_com_apenas_juros_multas_pendente->isChecked();
    e.Listar_Somente_Juros_Multas = cbListar_Titulos_com_apenas_juros_multas_pendente->isChecked();
    e.Somente_Permanecem_em_Carteira = cbTitulos_Devem_Permanecer_em_Carteira->isChecked();
    e.Nao_Listar_Permanecem_em_Carteira = cbNao_Listar_Titulos_Devem_Permanecer_em_Carteira->isChecked();
    using A = Agrupamento_de_Titulos;
    using O = Ordenacao_de_Titulos;
    // Radio buttons allow one choice, so at most one pass assigns. With none checked, which a
    // debit note permits, the structure keeps its initial grouping.
    for (const auto &[b, a] : {std::pair{rbAgrupar_Emissao, A::Emissao}, std::pair{rbAgrupar_Vencimento, A::Vencimento},
                               std::pair{rbAgrupar_Terceiro, A::Terceiro}, std::pair{rbAgrupar_Contas, A::Contas},
                               std::pair{rbAgrupar_Grupo_Contas, A::Grupo_Contas}})
        if (b->isChecked())
            e.Agrupamento = a;
    // Validation has already required one of these, so after it one pass assigns the ordering.
    for (const auto &[b, o] : {std::pair{rbOrdenar_Emissao, O::Emissao}, std::pair{rbOrdenar_Vencimento, O::Vencimento},
                               std::pair{rbOrdenar_Terceiro, O::Terceiro}})
        if (b->isChecked())
            e.Ordenacao = o;
    return e;
}

// Validation clears the Solicitações de Verba box in receivable mode, so the combined report can
// be reached from payables alone.
void TfrmFI_Relatorio_de_Titulos::btnImprimirClick()
{
    if (!Validar_Parametros(false))
        return;
    if (cbSolicitacao_Verba_Contas_a_Pagar->isChecked())
        Gerar_Relatorio_Contas_Pagar_e_Solicitacoes_Verba();
    else
        Gerar_Relatorio_Titulos(false);
}

// Goes from the cheap checks to the costly ones: parameters, a single third party, the logo file,
// the query, and then the document. Each failure shows its own message and leaves the window open
// with the choices intact; success closes it.
void TfrmFI_Relatorio_de_Titulos::btnGerar_Nota_de_DebitoClick()
{
    if (!Validar_Parametros(true))
        return;
    // The note is addressed to one party, whose document number is printed and also names the
    // file. Neither an empty list nor two rows will do.
    if (RxMDPG_Terceiro_Selecionado.recordCount() != 1) {
        vx::information(QStringLiteral("Para Nota de Débito deve ser selecionado um Terceiro!"));
        return;
    }
    const QString caminho_logo = vx::systemPath(QStringLiteral("Logo_horizontal.jpg"));
    QFile arquivo_logo(caminho_logo);
    // Tested before the query, so that a missing logo is reported without opening the titles.
    if (!arquivo_logo.exists()) {
        vx::information(QStringLiteral("Seu computador não possui o Logo Vandrelux que será inserido no Documento Word, Contate o depto. de T.I"));
        return;
    }
    const Escolhas_de_Titulos e = Escolhas();
    sSQL = Sentenca_Nota_de_Debito(e);
    // Opened with the debit note's own sentence, not through Abrir_Titulos, because an empty
    // result has its own message here.
    Relatorio_de_Titulos_Janela::Abrir_Titulos_SFI(cdsFI_Titulo, sSQL);
    if (cdsFI_Titulo.isEmpty()) {
        vx::information(QStringLiteral("Não há dados para Geração de Nota de Débito para os parâmetros informados!"));
        return;
    }
    // The list was just checked to hold one row, so the first entry is the addressee.
    const Terceiro_da_Lista terceiro = e.Terceiros.value(0);
    // Declared outside the block so that the outcome outlives the waiting message.
    bool gerado = false;
    {
        // Lives just inside this block. It is destroyed before the result is announced, so the
        // waiting message does not overlap the final one.
        Mensagem_Aguarde aguarde;
        try {
            Nota_de_Debito nota;
            const int proprio = Retornar_Terceiro_Empresa_Atual();
            // Without a company of its own to look up, the query is skipped and the row stays
            // empty. That ends in the same failure as a query that finds nothing.
            const QStringList linha = proprio > 0 ? Select_Generico_Linha_SFI(Sentenca_Empresa_Nota_de_Debito(proprio)) : QStringList();
            if (linha.isEmpty())
                throw std::runtime_error("company row");
            nota.Empresa = Empresa_da_Linha(linha);
            nota.CNPJ_CPF = terceiro.CNPJ_CPF;
            // The file existed a moment ago but may still fail to open, and the note is not
            // produced without it.
            if (!arquivo_logo.open(QIODevice::ReadOnly))
                throw std::runtime_error("logo");
            nota.Logo = arquivo_logo.readAll();
            // The logo at most 250 pt wide, in its proportions (as its pixels at 96 dpi).
            const QSize tamanho = QImage::fromData(nota.Logo).size();
            // 0.75 converts pixels at 96 dpi to points at 72. An image 200 pixels wide gives 150
            // pt; one of 1000 pixels takes the factor 0.25 and gives 250 pt. A file that cannot be
            // decoded has no width, and the factor 0 avoids dividing by it. The height uses the
            // same factor, which keeps the proportions.
            const double escala = tamanho.width() > 0 ? std::min(0.75, 250.0 / tamanho.width()) : 0;
            nota.Logo_Largura = tamanho.width() * escala;
            nota.Logo_Altura = tamanho.height() * escala;
            // Back to the first row: the party's name is taken from it, and the loop below
            // continues from the same position.
            cdsFI_Titulo.first();
            nota.Terceiro = cdsFI_Titulo.fieldByName(QStringLiteral("Razao_Social_Terceiro"))->asString().trimmed();
            // A null amount becomes zero, so the row can still be listed.
            const auto decimal = [this](const char *campo) {
                const vx::Field *f = cdsFI_Titulo.fieldByName(QString::fromLatin1(campo));
                return f->isNull() ? vx::Decimal() : f->asDecimal();
            };
            // A null date becomes an invalid QDate; a title without payment, for example, has no
            // Data_Pagamento.
            const auto data = [this](const char *campo) {
                const vx::Field *f = cdsFI_Titulo.fieldByName(QString::fromLatin1(campo));
                return f->isNull() ? QDate() : f->asDate();
            };
            // The values are given by position, so their order has to match the members of the
            // title structure.
            for (; !cdsFI_Titulo.eof(); cdsFI_Titulo.next())
                nota.Titulos.push_back({cdsFI_Titulo.fieldByName(QStringLiteral("Numero_Titulo"))->asString(), data("Data_Emissao"),
                                        data("Data_Vencimento"), data("Data_Pagamento"), decimal("Titulo_Valor"), decimal("Titulo_Saldo"),
                                        decimal("Juros_Saldo"), decimal("Multa_Saldo")});
            const QString pasta = vx::systemPath(QStringLiteral("Nota_de_Debito"));
            // The time down to the second keeps a later note for the same party from overwriting
            // an earlier one.
            const QString destino = pasta + QStringLiteral("/Nota_de_Debito_%1_%2.odt")
                                                .arg(Raiz_CNPJ_CPF(terceiro.Tipo_de_Pessoa, terceiro.CNPJ_CPF),
                                                     QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmss")));
            // mkpath also succeeds when the folder already exists. If it fails, the short circuit
            // skips the save.
            gerado = QDir().mkpath(pasta) && Documento_Nota_de_Debito(nota).save(destino);
            // Opening the document is an extra: whatever the desktop returns, the note counts as
            // generated once it was saved.
            if (gerado)
                Abrir_pelo_Desktop(QUrl::fromLocalFile(destino));
        } catch (const std::exception &) {
            // Also covers an exception raised after the save, when gerado was already true. The
            // detail is dropped and the user gets the general message below.
            gerado = false;
        }
    }
    if (!gerado) {
        vx::information(QStringLiteral("Não foi possivel gerar o arquivo (Word) de Nota de Débito!"));
        return;
    }
    vx::information(QStringLiteral("Arquivo (Word) de Nota de Débito Gerado com Sucesso!"));
    close();
}

// Runs whatever sSQL holds at that moment, so callers set it first and stop when the result is
// false.
bool TfrmFI_Relatorio_de_Titulos::Abrir_Titulos() { return Relatorio_de_Titulos_Janela::Abrir_Titulos_do_Relatorio(cdsFI_Titulo, sSQL); }

// With Apenas_Montar_SQL it stops once sSQL and Descr_Tipo_Agrupamento are set, without opening
// data or showing anything. Otherwise it opens the titles and shows the report.
void TfrmFI_Relatorio_de_Titulos::Gerar_Relatorio_Titulos(bool Apenas_Montar_SQL)
{
    const Escolhas_de_Titulos e = Escolhas();
    Descr_Tipo_Agrupamento = Descricao_Agrupamento_de_Titulos(e.Agrupamento);
    sSQL = Sentenca_Relatorio_de_Titulos(e, Apenas_Montar_SQL);
    if (Apenas_Montar_SQL)
        return;
    if (!Abrir_Titulos())
        return;
    TrptFI_Relatorio_de_Titulos relatorio(this);
    // The settings below are copied into the report before Visualizar, which is the last step
    // because the layout depends on them.
    relatorio.Agrupamento_por_Terceiro = rbAgrupar_Terceiro->isChecked();
    relatorio.Listar_Informacoes_de_Acompanhamento_de_Cobranca = cbListar_Acompanhamento_de_Cobranca->isChecked();
    relatorio.Titulo_Relatorio = Tipo_de_Relatorio == Relatorio_de_Titulos_Janela::kPagar ? QStringLiteral("Relação de Títulos à Pagar")
                                                                                          : QStringLiteral("Relação de Títulos à Receber");
    // The report walks a clone of the rows instead of this window's own dataset.
    relatorio.cdsFI_Titulo.cloneCursor(cdsFI_Titulo, true);
    relatorio.Descr_Tipo_Agrupamento = Descr_Tipo_Agrupamento;
    relatorio.Detalhar_Operacoes_Baixa = cbDetalhar_Operacoes_Baixa->isChecked();
    relatorio.Tipo_de_Relatorio = Tipo_de_Relatorio;
    relatorio.Visualizar();
}

// Prints payables together with the fund requests. It has its own sentence and report class, but
// shares cdsFI_Titulo and the opening step with the normal report.
void TfrmFI_Relatorio_de_Titulos::Gerar_Relatorio_Contas_Pagar_e_Solicitacoes_Verba()
{
    sSQL = Sentenca_Contas_Pagar_e_Solicitacoes_Verba(Escolhas());
    if (!Abrir_Titulos())
        return;
    TrptFI_Relatorio_de_Solicitacao_de_Verba relatorio(this);
    relatorio.Titulo_Relatorio = QStringLiteral("Relação de Contas à Pagar e Solicitações de Verba");
    relatorio.cdsFI_Titulo.cloneCursor(cdsFI_Titulo, true);
    // A fixed label is enough, since the Solicitações de Verba box forces the grouping by that
    // date and disables the other groupings.
    relatorio.Tipo_Agrupamento = QStringLiteral("Vencimento:");
    relatorio.Visualizar();
}

void TfrmFI_Relatorio_de_Titulos::Procurar_Terceiro_para(vx::ClientDataSet &Lista) { Relatorio_de_Titulos_Janela::Procurar_Terceiro_para(this, Lista); }

void TfrmFI_Relatorio_de_Titulos::btnProcura_TerceiroClick() { Procurar_Terceiro_para(RxMDPG_Terceiro_Selecionado); }

void TfrmFI_Relatorio_de_Titulos::btnProcura_Terceiro_de_CobrancaClick() { Procurar_Terceiro_para(RxMDPG_Terceiro_Cobranca_Selecionado); }

// A code above zero means that a group was chosen in the list; otherwise the selection stays as it
// was.
void TfrmFI_Relatorio_de_Titulos::btnProcura_Grupo_de_ContasClick()
{
    TfrmFI_Conta_Grupo_Listagem lista(this);
    vx::showModal(lista);
    if (lista.ID_Conta_Grupo_Selecionado > 0)
        RxMDFI_Conta_Grupo.appendRecord({vx::Value(lista.ID_Conta_Grupo_Selecionado), vx::Value(lista.Descr_Conta_Grupo_Selecionado)});
}

// Accounts are offered within the groups already selected and for the current company. At least
// one group is required, since an empty In list would not be valid SQL.
void TfrmFI_Relatorio_de_Titulos::btnProcura_ContaClick()
{
    if (RxMDFI_Conta_Grupo.isEmpty()) {
        vx::information(QStringLiteral("Para Selecionar uma Conta, é Necessário ter\nSelecionado Pelo Menos um Grupo de Contas"));
        return;
    }
    QStringList grupos;
    // Groups 1 and 10 become "1, 10" inside the In clause.
    for (const int g : Relatorio_de_Titulos_Janela::Ids(RxMDFI_Conta_Grupo, "ID_Conta_Grupo"))
        grupos << vx::sqlNumber(g);
    const QString sentenca = QStringLiteral("Select A.ID_Conta, A.Descr_Conta, B.Descr_Conta_Grupo, A.ID_Conta_Grupo, C.Nome_Fantasia_Empresa"
                                            " From FI_Conta A Inner Join FI_Conta_Grupo B On B.ID_Conta_Grupo = A.ID_Conta_Grupo"
                                            " Inner Join PG_Empresa C On C.ID_Empresa = A.ID_Empresa"
                                            " Where A.ID_Empresa = %1 and A.ID_Conta_Grupo In (%2) Order By A.ID_Conta_Grupo, A.Descr_Conta")
                                 .arg(vx::sqlNumber(frmMain->Empresa_Atual), grupos.join(QStringLiteral(", ")));
    // Gives no value when no account was chosen, and then nothing is added.
    const std::optional<TConta_da_Arvore> conta = Escolher_Conta_da_Arvore(this, sentenca, frmMain->Empresa_Atual);
    if (!conta)
        return;
    // The same order as the fields declared for RxMDFI_Conta in the constructor.
    RxMDFI_Conta.appendRecord({vx::Value(conta->Nome_Fantasia_Empresa), vx::Value(conta->ID_Empresa), vx::Value(conta->ID_Conta),
                               vx::Value(conta->Descr_Conta), vx::Value(conta->ID_Conta_Grupo), vx::Value(conta->Descr_Conta_Grupo)});
}

// Choosing a grouping suggests the matching ordering. Contas and Grupo Contas have no entry in the
// pairs, because there is no ordering by account.
void TfrmFI_Relatorio_de_Titulos::rbAgruparClick(QRadioButton *Agrupamento)
{
    namespace J = Relatorio_de_Titulos_Janela;
    const bool verba = cbSolicitacao_Verba_Contas_a_Pagar->isChecked();
    // With Solicitações de Verba the ordering is fixed on the third party. Following the click
    // here would move it to the due date, whose button is disabled in that state.
    if (Agrupamento == rbAgrupar_Vencimento && verba)
        return;
    J::Ordenacao_do_Agrupamento(Agrupamento, {{rbAgrupar_Emissao, rbOrdenar_Emissao}, {rbAgrupar_Vencimento, rbOrdenar_Vencimento},
                                              {rbAgrupar_Terceiro, rbOrdenar_Terceiro}});
}

void TfrmFI_Relatorio_de_Titulos::cbSomente_Operacoes_TrocaClick()
{
    Relatorio_de_Titulos_Janela::Somente_Operacoes_Troca(cbSomente_Operacoes_Troca, cbMostrar_Operacoes_Troca);
}

// Settled titles and the two options about pending interest and fines exclude each other. Checking
// this box clears and disables both options; unchecking it enables them again but does not restore
// what was checked.
void TfrmFI_Relatorio_de_Titulos::cbTitulo_BaixadoClick()
{
    const bool baixado = cbTitulo_Baixado->isChecked();
    for (QCheckBox *c : {cbNao_Listar_Titulos_com_apenas_juros_multas_pendente, cbListar_Titulos_com_apenas_juros_multas_pendente}) {
        if (baixado)
            c->setChecked(false);
        c->setEnabled(!baixado);
    }
}

// The opposite direction of cbTitulo_BaixadoClick: while one of the two options is checked,
// settled titles cannot be chosen. Marcada is the box just clicked and Outra its counterpart.
void TfrmFI_Relatorio_de_Titulos::cbApenas_JurosClick(QCheckBox *Marcada, QCheckBox *Outra)
{
    if (Marcada->isChecked()) {
        cbTitulo_Baixado->setChecked(false);
        cbTitulo_Baixado->setEnabled(false);
        Outra->setChecked(false);
    } else if (!Outra->isChecked()) {
        // Reached when the clicked box was just unchecked and the other is not checked either, so
        // no option is left that conflicts with settled titles.
        cbTitulo_Baixado->setEnabled(true);
    }
}

// At most one of the two wallet boxes stays checked. Both may be off, which applies neither
// restriction.
void TfrmFI_Relatorio_de_Titulos::cbCarteiraClick(QCheckBox *Marcada, QCheckBox *Outra)
{
    if (Marcada->isChecked())
        Outra->setChecked(false);
}

// Switches the window between normal payables and payables with fund requests. The second form
// fixes the grouping, the ordering and the two title types, and renames the due date to a forecast
// date. What is fixed is also disabled, so that the user cannot undo it.
void TfrmFI_Relatorio_de_Titulos::cbSolicitacao_Verba_Contas_a_PagarClick()
{
    namespace J = Relatorio_de_Titulos_Janela;
    const bool verba = cbSolicitacao_Verba_Contas_a_Pagar->isChecked();
    if (verba) {
        edtVencimento_Inicial->setFocus();
        edtVencimento_Inicial->selectAll();
        // Qt ignores setChecked(false) on the checked button of an exclusive set, so the orderings
        // are cleared through a helper.
        J::Limpar(rbOrdenar_Emissao);
        J::Limpar(rbOrdenar_Vencimento);
        rbOrdenar_Terceiro->setChecked(true);
        rbAgrupar_Vencimento->setText(QStringLiteral("Data de Previsão"));
        // Set from code, so rbAgruparClick does not run and the ordering chosen above remains.
        rbAgrupar_Vencimento->setChecked(true);
        grboxVencimento->setTitle(QStringLiteral("Data de Previsão"));
        // Both types are checked here and disabled further down. A disabled box still reports its
        // checked state, so Validar_Parametros and Escolhas see them.
        cbDuplicatas_Contas_Pagar->setChecked(true);
        cbCheques_Contas_Pagar->setChecked(true);
    } else {
        // Leaves no ordering selected, so the user has to choose one again before
        // Validar_Parametros lets the report through. The grouping and the two type boxes keep
        // their state.
        J::Limpar(rbOrdenar_Terceiro);
        rbAgrupar_Vencimento->setText(QStringLiteral("Data Vencimento"));
        grboxVencimento->setTitle(QStringLiteral("Data de Vencimento"));
    }
    // With fund requests the third party is the one ordering left, and it stays enabled in both
    // states.
    rbOrdenar_Emissao->setEnabled(!verba);
    rbOrdenar_Vencimento->setEnabled(!verba);
    rbOrdenar_Terceiro->setEnabled(true);
    // The due date range is not in this list: with the issue and payment dates disabled, it is the
    // range left for the user to fill in, and validation requires one.
    for (QWidget *w : std::initializer_list<QWidget *>{rbAgrupar_Emissao, rbAgrupar_Terceiro, rbAgrupar_Contas, rbAgrupar_Grupo_Contas,
                                                       edtEmissao_Inicial, edtEmissao_Final, edtPagamento_Inicial, edtPagamento_Final,
                                                       cbDuplicatas_Contas_Pagar, cbCheques_Contas_Pagar, cbMostrar_Operacoes_Troca,
                                                       cbSomente_Operacoes_Troca, pcFiltros, cbDetalhar_Operacoes_Baixa})
        w->setEnabled(!verba);
}

void registerWindows_ufrmFI_Relatorio_de_Titulos()
{
    // Registered under its class name, so the window can be created from that string without the
    // caller including this class.
    vx::registerWindow<TfrmFI_Relatorio_de_Titulos>(QStringLiteral("TfrmFI_Relatorio_de_Titulos"));
}
