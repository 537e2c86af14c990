/*
 * Builds a dialog that lists and edits the account lines of one financial movement, behaving
 * according to a table keyed by movement type and line type. On opening, the caller's properties
 * pick the table row, which decides the title, the account groups on offer and whether history and
 * cost centre take part. The lists then cascade, company and group feeding the account, and the
 * movement's lines are read by SQL. Including or excluding runs checks, sends an XML command to
 * the server and reads the lines again, so the grid shows what is stored rather than what was
 * typed. The hidden state set on the history field at opening is read later by the checks, the
 * command and the grid.
 */
#include "client/finance/Ufrm_Movto_Financeiro_Credito_Debito_em_Conta.h"

#include "client/finance/Lista_de_Codigos.h"
#include "client/finance/Movimento_Financeiro.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "domain/Codes.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace {

namespace Kind = vx::domain::Tipo_Movimento_Item;
namespace Tipo = vx::domain::Tipo_Movimento;

// One behaviour of the dialog. The pair tipo and kind is the key; the remaining fields are what
// FormShow applies to the window.
struct Modo_Lancamento {
    int tipo, kind;
    const char *titulo;
    bool historico;     // history and cost centre shown (and required)
    // Comma-separated ids placed as they stand inside SQL "in (...)" clauses, so the text must
    // remain a valid, non-empty list of numbers.
    const char *grupos; // the groups offered
    bool caixa;         // the account fixed to account 1
};

// The same line type may appear under both movement types with different groups: Credito_em_Conta
// offers group 8 under Baixa_Manual but not under Tesouraria. Titles differ as well, since
// Receitas_Diversas is shown as a debit in the treasury. A new mode needs a row here and a look at
// Lancamento_a_Credito, which decides its side separately.
const Modo_Lancamento kModos_em_Conta[] = {
    {Tipo::Baixa_Manual, Kind::Dinheiro_Recebido, "Entrada em Dinheiro", false, "1", true},
    {Tipo::Baixa_Manual, Kind::Credito_em_Conta, "Crédito em Conta Corrente", false, "2, 5, 6, 7, 8, 10, 11", false},
    {Tipo::Baixa_Manual, Kind::Receitas_Diversas, "Receitas Diversas", true, "10, 11", false},
    {Tipo::Tesouraria, Kind::Pagamento_em_Dinheiro, "Pagamento em Dinheiro", false, "1", true},
    {Tipo::Tesouraria, Kind::Credito_em_Conta, "Crédito em Conta Corrente", false, "2, 5, 6, 10, 7", false},
    {Tipo::Tesouraria, Kind::Receitas_Diversas, "Débito em Conta Corrente", false, "2, 5, 6, 7, 8, 10, 11, 12", false},
    {Tipo::Tesouraria, Kind::Despesas_Diversas, "Despesas Diversas", true, "8, 11, 12", false},
};

// Linear search by the exact pair. The pointer refers to the constant table, so it stays valid and
// must not be freed; null means the pair has no mode, and FormShow has to cope with that.
const Modo_Lancamento *Modo_em_Conta(int Tipo_Movimento, int Tipo_Item)
{
    for (const Modo_Lancamento &m : kModos_em_Conta)
        if (m.tipo == Tipo_Movimento && m.kind == Tipo_Item)
            return &m;
    return nullptr;
}

// Lines entered on this group skip the contra account check in Recusa_da_Inclusao.
constexpr int kGrupo_Carteira_em_Conta = 1;
// Serves both as the account id put in the SQL filter and as the marker kept in
// ID_Conta_Selecionada.
constexpr int kConta_Caixa_em_Conta = 1;

const QString kMovimento_Finalizado_em_Conta = QStringLiteral("Movimento já Finalizado, alterações não permitidas");
const QString kPreencher_Todos_em_Conta = QStringLiteral("Obrigatório preencher todos os campos");

} // namespace

// Creates the widgets and field definitions but opens no list: the mode is unknown until the
// caller's properties are read in FormShow.
Tfrm_Movto_Financeiro_Credito_Debito_em_Conta::Tfrm_Movto_Financeiro_Credito_Debito_em_Conta(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frm_Movto_Financeiro_Credito_Debito_em_Conta"));
    setWindowTitle(QStringLiteral("Lançamentos em Conta"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(900, 560);
    using FT = vx::FieldType;
    cdsMovimentos.bind(frmMain->Conexao(), QStringLiteral("SFI"), QStringLiteral("dspFI_Movimento_Item"));
    // The names must match the column aliases of the query in Carregar_Lancamentos_do_Movimento.
    // The hidden ids are still needed, as the exclusion command is built from them.
    vx::declareFields(cdsMovimentos,
                      {{"ID_Movimento", "ID_Movimento", FT::Integer, 0, vx::Hidden},
                       {"ID_Movimento_Item", "ID_Movimento_Item", FT::Integer, 0, vx::Hidden},
                       {"ID_Detalhe", "ID_Detalhe", FT::Integer, 0, vx::Hidden},
                       {"ID_Empresa", "ID_Empresa", FT::Integer, 0, vx::Hidden},
                       {"Nome_Fantasia_Empresa", "Empresa", FT::String, 60},
                       {"Descr_Conta_Grupo", "Grupo", FT::String, 50},
                       {"Descr_Conta", "Conta", FT::String, 50},
                       {"Valor", "Valor", FT::BCD},
                       {"Historico", "Histórico", FT::String, 200},
                       {"ID_Centro_Custo", "ID_Centro_Custo", FT::Integer, 0, vx::Hidden},
                       {"Descricao_CC_Formatado", "Centro de Custo", FT::String, 120}});
    cdsMovimentos.fieldByName(QStringLiteral("Valor"))->setDisplayFormat(QStringLiteral("0.00"));
    dsMovimentos.setDataSet(&cdsMovimentos);
    dsMovimentos.setAutoEdit(false);

    vx::FormBuilder form(this);
    auto dados = form.group(QStringLiteral("gbLancamento"), QStringLiteral("Lançamento"));
    auto l1 = dados.row();
    dblkpEmpresa = Lista_de_Codigos(l1, QStringLiteral("Empresa"), QStringLiteral("dblkpEmpresa"), cdsEmpresa,
                                    QStringLiteral("ID_Empresa"), QStringLiteral("Nome_Fantasia_Empresa"));
    dblkpGrupo_Conta = Lista_de_Codigos(l1, QStringLiteral("Grupo"), QStringLiteral("dblkpGrupo_Conta"), cdsGrupo_Conta,
                                        QStringLiteral("ID_Conta_Grupo"), QStringLiteral("Descr_Conta_Grupo"));
    dblkpConta = Lista_de_Codigos(l1, QStringLiteral("Conta"), QStringLiteral("dblkpConta"), cdsConta,
                                  QStringLiteral("ID_Conta"), QStringLiteral("Descr_Conta"));
    // Company and group share one handler because the account list is filtered by both.
    dblkpEmpresa->onChange = [this] { dblkpGrupo_ContaChange(); };
    dblkpGrupo_Conta->onChange = [this] { dblkpGrupo_ContaChange(); };
    auto l2 = dados.row();
    edtValor_Nominal = l2.field(QStringLiteral("Valor"), QStringLiteral("edtValor_Nominal"), new vx::DBCalcEdit);
    edtValor_Nominal->setDisplayFormat(QStringLiteral("0.00"));
    lblData_do_Movimento = l2.label(QStringLiteral("lblData_do_Movimento"), QStringLiteral("Data do Movimento"));
    edtData_do_Movimento = l2.add(QStringLiteral("edtData_do_Movimento"), new vx::DBDateEdit, QStringLiteral("Data do Movimento"));
    auto l3 = dados.row();
    lblHistorico = l3.label(QStringLiteral("lblHistorico"), QStringLiteral("Histórico"));
    edtHistorico = l3.add(QStringLiteral("edtHistorico"), new QLineEdit, QStringLiteral("Histórico"));
    lblCentro_Custo = l3.label(QStringLiteral("lblCentro_Custo"), QStringLiteral("Centro de Custo"));
    edtDescricao_CC = l3.add(QStringLiteral("edtDescricao_CC"), new QLineEdit, QStringLiteral("Centro de Custo"));
    // The text comes from the search window alone, which keeps it in step with
    // ID_Centro_de_Custo_Selecionado; typing here would change the description without changing
    // the id that is sent.
    edtDescricao_CC->setReadOnly(true);
    btnProcura_Centro_Custo = l3.button(QStringLiteral("btnProcura_Centro_Custo"), QStringLiteral("..."), [this] { btnProcura_Centro_CustoClick(); });
    auto acoes = form.row();
    acoes.stretch();
    btnIncluir_Lancamento = acoes.button(QStringLiteral("btnIncluir_Lancamento"), QStringLiteral("Incluir Lançamento"), [this] { btnIncluir_LancamentoClick(); });
    btnExcluir_Itens = acoes.button(QStringLiteral("btnExcluir_Itens"), QStringLiteral("Excluir Lançamento"), [this] { btnExcluir_ItensClick(); });
    gridMovimentos = form.add(QStringLiteral("gridMovimentos"), new vx::DBGrid(&dsMovimentos), QString());
    gridMovimentos->setReadOnly(true);
    gridMovimentos->setMultiSelect(true);
    dsMovimentos.onDataChange = [this](vx::Field *) { Habilitar_Exclusao(); };
}

void Tfrm_Movto_Financeiro_Credito_Debito_em_Conta::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Running FormShow on those would reload the lists and discard what the user had
    // typed.
    if (!event->spontaneous())
        vx::guarded([this] { FormShow(); });
}

// ---- Opening, the lists and the lines

void Tfrm_Movto_Financeiro_Credito_Debito_em_Conta::FormShow()
{
    vx::takeProperty(this, "ID_Movimento", ID_Movimento);
    vx::takeProperty(this, "ID_Tipo_Movimento", ID_Tipo_Movimento);
    vx::takeProperty(this, "ID_Tipo_Movimento_Item", ID_Tipo_Movimento_Item);
    vx::takeProperty(this, "ID_Empresa_para_Debito", ID_Empresa_para_Debito);
    vx::takeProperty(this, "ID_Conta_para_Debito", ID_Conta_para_Debito);
    vx::takeProperty(this, "Apenas_Visualizar_Lancamentos", Apenas_Visualizar_Lancamentos);
    // Cleared before the mode is applied, so a window shown again in another mode doesn't keep the
    // cash account filter.
    ID_Conta_Selecionada = 0;
    const Modo_Lancamento *modo = Modo_em_Conta(ID_Tipo_Movimento, ID_Tipo_Movimento_Item);
    if (modo)
        setWindowTitle(QString::fromUtf8(modo->titulo));
    const bool historico = modo && modo->historico;
    // This visibility is also a rule: Recusa_da_Inclusao demands history and cost centre, and
    // Comando_Incluir_Lancamento writes the detail, according to whether these widgets are hidden.
    for (QWidget *w : std::initializer_list<QWidget *>{lblHistorico, edtHistorico, lblCentro_Custo, edtDescricao_CC, btnProcura_Centro_Custo})
        w->setVisible(historico);
    // No mode known: no group is offered.
    ID_dos_Grupos_de_Conta = QString::fromLatin1(modo ? modo->grupos : "0");
    if (modo && modo->caixa)
        ID_Conta_Selecionada = kConta_Caixa_em_Conta;
    // The date field appears for a treasury expense entered against a given debit account, where
    // the line becomes a movement of its own and needs its own date. The exclude button is hidden
    // in that case.
    const bool direto = Modo_Direto() && ID_Tipo_Movimento == Tipo::Tesouraria && ID_Tipo_Movimento_Item == Kind::Despesas_Diversas;
    btnExcluir_Itens->setVisible(!direto);
    lblData_do_Movimento->setVisible(direto);
    edtData_do_Movimento->setVisible(direto);
    // Companies must be open before the groups: Carregar_Grupos ends by loading the accounts, and
    // that step returns without doing anything while either list is closed.
    Abrir_Empresas_do_Grupo(cdsEmpresa, dblkpEmpresa);
    Carregar_Grupos();
    edtDescricao_CC->clear();
    Posicionar_Foco();
    Carregar_Lancamentos_do_Movimento();
}

// Reopens the groups of the current mode, then refreshes the accounts explicitly, so they follow
// the group without depending on the lookup to signal a change.
void Tfrm_Movto_Financeiro_Credito_Debito_em_Conta::Carregar_Grupos()
{
    Abrir_Lista_do_Lookup(cdsGrupo_Conta, "dspFI_Conta_Grupo",
                          QStringLiteral("Select ID_Conta_Grupo, Descr_Conta_Grupo  From FI_Conta_Grupo  Where ID_Conta_Grupo in (%1)"
                                         "  Order By ID_Conta_Grupo")
                              .arg(ID_dos_Grupos_de_Conta),
                          dblkpGrupo_Conta, "ID_Conta_Grupo");
    dblkpGrupo_ContaChange();
}

void Tfrm_Movto_Financeiro_Credito_Debito_em_Conta::dblkpGrupo_ContaChange()
{
    // The lookups can signal a change while the lists are still being opened; without both lists
    // there is no company and group pair to filter by.
    if (!cdsEmpresa.active() || !cdsGrupo_Conta.active())
        return;
    // In the cash modes the filter gains "and ID_Conta = 1", leaving at most that one account of
    // the chosen company and group. In the other modes the text is empty and all accounts of the
    // group are listed.
    const QString caixa = ID_Conta_Selecionada == kConta_Caixa_em_Conta ? QStringLiteral("    and ID_Conta = ") + vx::sqlNumber(kConta_Caixa_em_Conta) : QString();
    Abrir_Lista_do_Lookup(cdsConta, "dspFI_Conta",
                          QStringLiteral("Select ID_Conta, Descr_Conta  From FI_Conta  Where ID_Empresa = %1    and ID_Conta_Grupo = %2%3"
                                         "  Order By Descr_Conta")
                              .arg(vx::sqlNumber(Inteiro_do_Lookup(dblkpEmpresa)), vx::sqlNumber(Inteiro_do_Lookup(dblkpGrupo_Conta)), caixa),
                          dblkpConta, "ID_Conta");
    // A cost centre belongs to a company: another company or group asks for it again.
    ID_Centro_de_Custo_Selecionado = 0;
    edtDescricao_CC->clear();
}

void Tfrm_Movto_Financeiro_Credito_Debito_em_Conta::Carregar_Lancamentos_do_Movimento()
{
    const QString sentenca =
        QStringLiteral(
            "Select I.ID_Movimento, I.ID_Movimento_Item, IsNull(D.ID_Detalhe, 0) as ID_Detalhe, I.ID_Empresa, E.Nome_Fantasia_Empresa,"
            "  G.Descr_Conta_Grupo, K.Descr_Conta,"
            "  Case When IsNull(D.Valor_do_Credito, 0) > 0 Then D.Valor_do_Credito When IsNull(D.Valor_do_Debito, 0) > 0 Then D.Valor_do_Debito"
            "       When IsNull(I.Valor_Credito, 0) > 0 Then I.Valor_Credito Else I.Valor_Debito End as Valor,"
            "  D.Historico, IsNull(D.ID_Centro_Custo, 0) as ID_Centro_Custo,"
            "  RTrim(CG.Descr_Centro_Custo_Grupo) + ' - ' + RTrim(C.Descricao_CC) as Descricao_CC_Formatado"
            "  From FI_Movimento_Item I"
            "  Inner Join PG_Empresa E On E.ID_Empresa = I.ID_Empresa"
            "  Inner Join FI_Conta K On K.ID_Empresa = I.ID_Empresa and K.ID_Conta = I.ID_Conta"
            "  Inner Join FI_Conta_Grupo G On G.ID_Conta_Grupo = K.ID_Conta_Grupo"
            "  Left Join FI_Movimento_Item_Detalhe D On D.ID_Movimento = I.ID_Movimento and D.ID_Movimento_Item = I.ID_Movimento_Item"
            "  Left Join PG_Centro_Custo C On C.ID_Centro_Custo = D.ID_Centro_Custo"
            "  Left Join PG_Centro_Custo_Grupo CG On CG.ID_Centro_Custo_Grupo = C.ID_Centro_Custo_Grupo"
            "  Where I.ID_Movimento = %1    and I.ID_Tipo_Movimento_Item = %2    and K.ID_Conta_Grupo in (%3)"
            "  Order By I.ID_Movimento_Item, D.ID_Detalhe")
            .arg(vx::sqlNumber(ID_Movimento), vx::sqlNumber(ID_Tipo_Movimento_Item), ID_dos_Grupos_de_Conta);
    Reabrir_Tabela(cdsMovimentos, sentenca);
    // isHidden tells whether the field itself was hidden by the mode; isVisible would also be
    // false whenever the window is not on screen.
    for (const char *campo : {"Historico", "Descricao_CC_Formatado"})
        cdsMovimentos.fieldByName(QString::fromLatin1(campo))->setVisible(!edtHistorico->isHidden());
    // Called directly as well as from onDataChange, so the button is right even when the result is
    // empty.
    Habilitar_Exclusao();
    // Applied after each reload, so view-only also holds after the lists have been rebuilt.
    for (QWidget *w : std::initializer_list<QWidget *>{dblkpEmpresa, dblkpGrupo_Conta, dblkpConta, edtValor_Nominal, edtHistorico,
                                                       btnProcura_Centro_Custo, edtData_do_Movimento, btnIncluir_Lancamento})
        w->setEnabled(!Apenas_Visualizar_Lancamentos);
}

// Excluding needs an open list with at least one row and a window not opened just for viewing.
// Whether the movement is still open is checked on the click, as that can change meanwhile.
void Tfrm_Movto_Financeiro_Credito_Debito_em_Conta::Habilitar_Exclusao()
{
    btnExcluir_Itens->setEnabled(!Apenas_Visualizar_Lancamentos && cdsMovimentos.active() && !cdsMovimentos.isEmpty());
}

// Prepares the next entry. The company goes back to the current one before Carregar_Grupos runs,
// so the accounts loaded are those of that company; the reload also drops the chosen cost centre.
void Tfrm_Movto_Financeiro_Credito_Debito_em_Conta::Limpar_Campos_do_Lancamento()
{
    dblkpEmpresa->setKeyValue(vx::Value(qint64(frmMain->Empresa_Atual)));
    edtValor_Nominal->setValue(std::nullopt);
    edtHistorico->clear();
    edtDescricao_CC->clear();
    edtData_do_Movimento->clearDate();
    Carregar_Grupos();
    Posicionar_Foco();
}

// Focuses the first enabled field among group, account and value; when all three are disabled the
// focus stays where it is.
void Tfrm_Movto_Financeiro_Credito_Debito_em_Conta::Posicionar_Foco()
{
    if (!isVisible())
        return;
    for (QWidget *w : std::initializer_list<QWidget *>{dblkpGrupo_Conta, dblkpConta, edtValor_Nominal})
        if (w->isEnabled()) {
            w->setFocus();
            return;
        }
}

void Tfrm_Movto_Financeiro_Credito_Debito_em_Conta::btnProcura_Centro_CustoClick()
{
    // Starting from zero and an empty text means that a search that brings nothing back clears the
    // earlier choice, and the inclusion is then refused where a cost centre is required.
    int centro = 0;
    QString descricao;
    // The first callback hands the company to the search window, the second collects its result.
    // Both capture locals by reference and the values are used right after the call, so this
    // relies on open returning only once the window is closed.
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmPG_Procura_Centro_Custo"), this,
        [&](QWidget &w) { w.setProperty("ID_Empresa_Selecionada", Inteiro_do_Lookup(dblkpEmpresa)); },
        [&](QWidget &w) {
            centro = w.property("ID_Centro_Custo_Selecionado").toInt();
            descricao = w.property("Descricao_CC_Selecionado").toString();
        });
    ID_Centro_de_Custo_Selecionado = centro;
    edtDescricao_CC->setText(descricao);
}

// ---- Including and deleting

QString Tfrm_Movto_Financeiro_Credito_Debito_em_Conta::Recusa_da_Inclusao()
{
    // Direct mode skips this test because the line creates its own movement instead of joining
    // ID_Movimento.
    if (!Modo_Direto() && !Movimento_Nao_Finalizado(ID_Movimento))
        return kMovimento_Finalizado_em_Conta;
    const int empresa = Inteiro_do_Lookup(dblkpEmpresa), grupo = Inteiro_do_Lookup(dblkpGrupo_Conta), conta = Inteiro_do_Lookup(dblkpConta);
    // The value must be above zero: the side is carried by the credit flag, so a debit of 80.00 is
    // typed as 80.00, not as -80.00.
    if (grupo <= 0 || conta <= 0 || edtValor_Nominal->value().sign() <= 0)
        return kPreencher_Todos_em_Conta;
    if (Modo_Direto() && edtData_do_Movimento->isEmpty())
        return QStringLiteral("Obrigatório Informar a Data do Movimento");
    // The id is tested rather than the description shown, since the id is what the command sends.
    // A history made of blanks counts as empty.
    if ((!edtHistorico->isHidden() || !btnProcura_Centro_Custo->isHidden())
        && (ID_Centro_de_Custo_Selecionado <= 0 || edtHistorico->text().trimmed().isEmpty()))
        return kPreencher_Todos_em_Conta;
    // A bank line already in the movement (of a group that takes remittance batches, the wallets
    // aside) admits a credit only on its contra account; two such lines admit none.
    if (edtHistorico->isHidden() && grupo != kGrupo_Carteira_em_Conta) {
        // Shared by the count and the fetch below, so both look at exactly the same lines.
        const QString origem = QStringLiteral("  From FI_Movimento_Item I"
                                              "  Inner Join FI_Conta K On K.ID_Empresa = I.ID_Empresa and K.ID_Conta = I.ID_Conta"
                                              "  Inner Join FI_Conta_Grupo G On G.ID_Conta_Grupo = K.ID_Conta_Grupo"
                                              "  Where I.ID_Movimento = %1    and G.Permite_Criacao_de_Bordero = 'S'    and G.ID_Conta_Grupo not in (10, 11)")
                                   .arg(vx::sqlNumber(ID_Movimento));
        const int linhas = Select_Generico_Valor_SFI(QStringLiteral("Select Count(*)") + origem).trimmed().toInt();
        // With two such lines the answer no longer depends on the account chosen, so the refusal
        // comes before any contra account is read.
        if (linhas >= 2)
            return QStringLiteral("Conta de Crédito Inválida");
        if (linhas == 1) {
            // Company and contra account must both match the entry. If the existing line is on
            // company 2 with contra account 15, only company 2 with account 15 passes. A blank
            // contra account converts to 0 and can't match, because conta was already required to
            // be above zero.
            const QStringList banco = Select_Generico_Linha_SFI(QStringLiteral("Select K.ID_Empresa, K.ID_Conta_Credito, K.ID_Conta_Grupo") + origem);
            if (banco.size() < 2 || banco.at(0).trimmed().toInt() != empresa || banco.at(1).trimmed().toInt() != conta)
                return QStringLiteral("Conta de Crédito Inválida");
        }
    }
    return {};
}

// Chooses the side by movement type and line type. In Baixa_Manual everything but
// Receitas_Diversas is a credit; otherwise only Credito_em_Conta and Despesas_Diversas are, so in
// the treasury Pagamento_em_Dinheiro and Receitas_Diversas are debits. Line and detail both take
// this result.
bool Tfrm_Movto_Financeiro_Credito_Debito_em_Conta::Lancamento_a_Credito() const
{
    if (ID_Tipo_Movimento == Tipo::Baixa_Manual)
        return ID_Tipo_Movimento_Item != Kind::Receitas_Diversas;
    return ID_Tipo_Movimento_Item == Kind::Credito_em_Conta || ID_Tipo_Movimento_Item == Kind::Despesas_Diversas;
}

// Builds the command from the inputs without validating them, so Recusa_da_Inclusao must have
// passed first. The header carries the current company, while the line carries the company chosen
// in the list, and the two may differ.
QString Tfrm_Movto_Financeiro_Credito_Debito_em_Conta::Comando_Incluir_Lancamento() const
{
    QDomDocument comando = Comando_Inserir_Movimento(ID_Movimento, frmMain->Empresa_Atual, ID_Tipo_Movimento, frmMain->Entidade_Atual);
    const QString historico = edtHistorico->text().trimmed();
    if (Modo_Direto()) {
        // A direct entry is complete in one command: it takes its date from the form, its note
        // from the history, and asks to be finalised at once.
        Adicionar_Elemento_XML(comando, QStringLiteral("data_do_movimento"), vx::xmlDate(edtData_do_Movimento->date()));
        Adicionar_Elemento_XML(comando, QStringLiteral("observacao"), historico);
        Adicionar_Elemento_XML(comando, QStringLiteral("finalizar"), QStringLiteral("S"));
    }
    const vx::Decimal valor = edtValor_Nominal->value();
    const bool credito = Lancamento_a_Credito();
    QDomElement item = Adicionar_Item_Movimento(comando, ID_Tipo_Movimento_Item, Inteiro_do_Lookup(dblkpEmpresa), Inteiro_do_Lookup(dblkpConta),
                                                credito, valor);
    // History and cost centre travel in the detail, so modes that hide them send the line alone.
    if (!edtHistorico->isHidden())
        Adicionar_Detalhe_do_Item(comando, item, historico, credito, valor, ID_Centro_de_Custo_Selecionado);
    if (Modo_Direto()) {
        // The counterpart on the caller's account, always a debit of the same amount. For a
        // treasury expense of 250.00 the chosen account is credited 250.00 and this one debited
        // 250.00, so the movement balances.
        QDomElement debito = Adicionar_Item_Movimento(comando, Kind::Receitas_Diversas, ID_Empresa_para_Debito, ID_Conta_para_Debito, false, valor);
        // Repeats the history and cost centre of the first line, here whether or not the history
        // field is shown.
        Adicionar_Detalhe_do_Item(comando, debito, historico, false, valor, ID_Centro_de_Custo_Selecionado);
    }
    return Texto_Comando_XML(comando);
}

// Checks, sends, then clears and reloads. Either refusal leaves before the clearing, so the user
// can correct the entry and try again.
void Tfrm_Movto_Financeiro_Credito_Debito_em_Conta::btnIncluir_LancamentoClick()
{
    if (const QString recusa = Recusa_da_Inclusao(); !recusa.isEmpty()) {
        vx::information(recusa);
        return;
    }
    // The server's refusal (a right, a closed movement) is shown; the inputs stay as typed.
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SFI, Comando_Incluir_Lancamento());
    if (const QString mensagem = Mensagem_de_Retorno(resposta); !mensagem.isEmpty()) {
        vx::information(mensagem);
        return;
    }
    Limpar_Campos_do_Lancamento();
    Carregar_Lancamentos_do_Movimento();
    // Clearing the form normally resets this through dblkpGrupo_ContaChange, but that handler
    // returns early when a list is not open; the id must not carry over to the next line.
    ID_Centro_de_Custo_Selecionado = 0;
}

// Sends all marked rows in one command, after checking that the movement is still open and asking
// the user to confirm.
void Tfrm_Movto_Financeiro_Credito_Debito_em_Conta::btnExcluir_ItensClick()
{
    if (!Movimento_Nao_Finalizado(ID_Movimento)) {
        vx::information(kMovimento_Finalizado_em_Conta);
        return;
    }
    // The grid is asked for its marks only when the list is open and has rows; otherwise the empty
    // vector leads to the message below.
    const std::vector<vx::Bookmark> marcados =
        cdsMovimentos.active() && !cdsMovimentos.isEmpty() ? gridMovimentos->selectedBookmarks() : std::vector<vx::Bookmark>();
    if (marcados.empty()) {
        vx::information(QStringLiteral("Selecione os Lançamentos à serem excluídos do movimento!"));
        return;
    }
    if (!vx::confirm(QStringLiteral("Deseja realmente excluir os itens selecionados?")))
        return;
    // Any row gives the right id here, since the query reads a single movement; it is taken before
    // the loop starts moving the cursor.
    QDomDocument comando = Comando_Excluir_Movimento(int(cdsMovimentos.fieldByName(QStringLiteral("ID_Movimento"))->asInteger()));
    for (const vx::Bookmark marca : marcados) {
        // The fields read below are those of the current row, so the cursor must be on the marked
        // one first.
        cdsMovimentos.gotoBookmark(marca);
        const int detalhe = int(cdsMovimentos.fieldByName(QStringLiteral("ID_Detalhe"))->asInteger());
        Adicionar_Item_Exclusao(comando, int(cdsMovimentos.fieldByName(QStringLiteral("ID_Movimento_Item"))->asInteger()),
                                detalhe > 0 ? QStringLiteral("detalhe") : QString(), QStringLiteral("id_detalhe"), detalhe);
    }
    // Unlike in the inclusion, a refusal doesn't stop the method: the form is cleared and the
    // lines are read again either way, so the grid reflects what the server kept.
    if (const QString mensagem = Mensagem_de_Retorno(Executar_Comando(Enviar_Comando_SFI, comando)); !mensagem.isEmpty())
        vx::information(mensagem);
    Limpar_Campos_do_Lancamento();
    Carregar_Lancamentos_do_Movimento();
}

// Makes the dialog available under its class name, the way this code itself opens the cost centre
// search. The name is a contract with callers and must not change alone.
void registerWindows_Ufrm_Movto_Financeiro_Credito_Debito_em_Conta()
{
    vx::registerWindow<Tfrm_Movto_Financeiro_Credito_Debito_em_Conta>(QStringLiteral("Tfrm_Movto_Financeiro_Credito_Debito_em_Conta"));
}
