/*
 * Keeps purchase contracts: the header is edited here, the items are shown read-only, and the
 * contract moves through finalizing, approval, rejection, return and cancellation. A move to
 * another row ends in Mostrar_Contrato, which reads the names, then the items, then sets the
 * buttons; Reabrindo_ silences this while the register is being reopened. Workflow steps are
 * commands sent to the server, after which the list is read again, so the screen shows the status
 * the server recorded. Approval, rejection and return go through a notification mail that carries
 * the command with it. Contracts decided here are remembered in Contratos_Mantidos so that they
 * stay in the list.
 */
#include "client/purchasing/UfrmCO_Contrato.h"
#include "client/purchasing/UfrmProcura_CO_Contrato.h"
#include "client/purchasing/Notificacao_Contrato.h"

#include "client/purchasing/Controles_Compras.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Agora_em_Segundos.h"
#include "client/shell/Consultas.h"
#include "client/shell/EMail.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "domain/Codes.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/WindowRegistry.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QToolButton>

namespace {

namespace SC = vx::domain::Status_Contrato_Compra;

// The group passed to Procurar_Responsavel when the user picks another approver.
constexpr int kCT_Grupo_Aprovadores = 3;
// Line break used throughout the mail bodies: a bare carriage return.
const QString kCT_Quebra = QStringLiteral("\r");

const QString kCT_Impossivel = QStringLiteral("Impossível Realizar esta Operação!");
const QString kCT_Origem = QStringLiteral("Origem da Compra não disponível para este Fornecedor. Contatar Depto. Fiscal!");

// Date for the mail texts; a null field gives an empty string, so a missing end date prints
// nothing after "até". In this Qt pattern MM is the month, unlike the fields' display formats,
// which write it mm and the minutes nn.
QString ctData(const vx::Field *f)
{
    return f->isNull() ? QString() : f->asDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

// Declares the contract fields, builds the rows of controls, sets up the item grid and only then
// opens the register. Opening comes last because showing a contract uses the boxes, buttons and
// item dataset created before it.
TfrmCO_Contrato::TfrmCO_Contrato(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmCO_Contrato"));
    setWindowTitle(QStringLiteral("Cadastro de Contratos de Compra"));
    using FT = vx::FieldType;
    auto form = Formulario(cdsCO_Contrato);
    auto *id = form.field({"ID_Contrato", "Contrato", FT::AutoInc, 0, vx::ReadOnly});
    form.field({"ID_Empresa", "Empresa", FT::Integer, 0, vx::Hidden});
    // The supplier and payment-condition keys are hidden yet required: the user fills them through
    // the search buttons, while the boxes on screen carry the matching names.
    form.field({"ID_Terceiro", "Fornecedor", FT::Integer, 0, vx::Hidden | vx::Required});
    form.field({"ID_Condicao_Pagamento", "Condição Pagamento", FT::Integer, 0, vx::Hidden | vx::Required});
    auto *inicial = form.field({"Data_Inicial_Contrato", "Data Inicial", FT::DateTime});
    auto *final_ = form.field({"Data_Final_Contrato", "Data Final", FT::DateTime});
    auto *inclusao = form.field({"Data_Inclusao_Contrato", "Data Inclusão", FT::DateTime});
    inclusao->setDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn:ss"));
    form.field({"ID_Resp_Inclusao_Contrato", "Responsável Inclusão", FT::Integer, 0, vx::Hidden});
    auto *aprovacao = form.field({"Data_Aprovacao_Contrato", "Data Aprovação", FT::DateTime, 0, vx::ReadOnly});
    aprovacao->setDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn:ss"));
    form.field({"ID_Resp_Aprovacao_Contrato", "Responsável Aprovação", FT::Integer, 0, vx::Hidden});
    auto *status = form.field({"ID_Status_Contrato", "Status", FT::Integer});
    auto *origem = form.field({"ID_Origem_Compra", "Origem da Compra", FT::Integer, 0, vx::Required});
    // Who last changed the contract's items, and when: written by the server.
    form.field({"ID_Resp_Modificacao_Contrato", "Responsável Modificação", FT::Integer, 0, vx::Hidden | vx::ReadOnly});
    form.field({"Data_Modificacao_Contrato", "Data Modificação", FT::DateTime, 0, vx::Hidden | vx::ReadOnly});

    Abrir_Tabela(cdsStatus_Contrato, QStringLiteral("SCO"), QStringLiteral("dspCO_Status_Contrato"),
                 QStringLiteral("Select * From CO_Status_Contrato"));
    Abrir_Tabela(cdsPG_Origem_Compra, QStringLiteral("Geral"), QStringLiteral("dspPG_Origem_Compra"),
                 QStringLiteral("Select ID_Origem_Compra, Descricao_Origem_Compra  From PG_Origem_Compra  Order By Descricao_Origem_Compra"));

    auto l1 = form.row();
    auto *dbedID = l1.edit(id, QStringLiteral("dbedtID_Contrato"));
    dbedID->setFixedWidth(80);
    auto *dbedInclusao = l1.edit(inclusao, QStringLiteral("dbedtData_Inclusao_Contrato"));
    dbedInclusao->setFixedWidth(150);
    dbedInclusao->setReadOnly(true); // the moment of the insertion, stamped by the window
    // The name boxes are not tied to fields. Carregar_Dados_Contrato fills them from the database
    // and the searches update them by hand, so code that changes one of these ids has to refresh
    // its box as well.
    edtResponsavel_Inclusao = Caixa_de_Nome(l1.layout(), QStringLiteral("Responsável Inclusão"), QStringLiteral("edtResponsavel_Inclusao"), 240);
    dblkpStatus_Contrato = l1.lookup(status, cdsStatus_Contrato, QStringLiteral("ID_Status_Contrato"), QStringLiteral("Descricao_Status_Contrato"),
                                     QStringLiteral("dblkpStatus_Contrato"));
    dblkpStatus_Contrato->setFixedWidth(190);
    // The status is not chosen by hand: it is set by this window on insertion and on confirming,
    // or by the server's commands.
    dblkpStatus_Contrato->setEnabled(false);
    l1.stretch();

    auto l2 = form.row();
    edtFornecedor = Caixa_de_Nome(l2.layout(), QStringLiteral("Fornecedor"), QStringLiteral("edtFornecedor"), 300);
    btnProcura_Fornecedor = Botao_de_Procura(l2.layout(), QStringLiteral("btnProcura_Fornecedor"), QStringLiteral("Procurar Fornecedor"));
    edtCNPJ = l2.layout().field<vx::DBEdit>(QStringLiteral("CNPJ"), QStringLiteral("edtCNPJ"));
    edtCNPJ->setEditMask(QStringLiteral("99.999.999/9999-99;0;_"));
    edtCNPJ->setReadOnly(true);
    l2.stretch();

    auto l3 = form.row();
    edtCondicao_Pagamento = Caixa_de_Nome(l3.layout(), QStringLiteral("Condição Pagamento"), QStringLiteral("edtCondicao_Pagamento"), 220);
    btnProcura_Cond_Pagto = Botao_de_Procura(l3.layout(), QStringLiteral("btnProcura_Cond_Pagto"), QStringLiteral("Procurar Condição de Pagamento"));
    dblkpOrigem_Compra = l3.lookup(origem, cdsPG_Origem_Compra, QStringLiteral("ID_Origem_Compra"), QStringLiteral("Descricao_Origem_Compra"),
                                   QStringLiteral("dblkpOrigem_Compra"));
    dblkpOrigem_Compra->setFixedWidth(220);
    dbdeData_Inicial_Contrato = l3.date(inicial);
    dbdeData_Final_Contrato = l3.date(final_);
    l3.stretch();

    auto l4 = form.row();
    auto grupo = l4.group(QStringLiteral("gbAprovacao"), QStringLiteral("Aprovação"));
    // The cast relies on group() using a QGroupBox as its container; a different container there
    // would not be caught by the compiler.
    gbAprovacao = static_cast<QGroupBox *>(grupo.layout().container());
    auto linhaAprovacao = grupo.row();
    vx::FormBuilder &linha = linhaAprovacao.layout();
    edtResponsavel_Aprovacao = Caixa_de_Nome(linha, QStringLiteral("Responsável Aprovação"), QStringLiteral("edtResponsavel_Aprovacao"), 240);
    btnProcura_Outro_Responsavel = Botao_de_Procura(linha, QStringLiteral("btnProcura_Outro_Responsavel"),
                                                    QStringLiteral("Escolher outro Responsável pela Aprovação"));
    auto *dbedAprovacao = linhaAprovacao.edit(aprovacao, QStringLiteral("dbedtData_Aprovacao_Contrato"));
    dbedAprovacao->setFixedWidth(150);
    btnAprova_Contrato = linha.button(QStringLiteral("btnAprova_Contrato"), QStringLiteral("Aprovar"), [this] { btnAprova_ContratoClick(); });
    btnReprova_Contrato = linha.button(QStringLiteral("btnReprova_Contrato"), QStringLiteral("Reprovar"), [this] { btnReprova_ContratoClick(); });
    btnDevolve_Contrato = linha.button(QStringLiteral("btnDevolve_Contrato"), QStringLiteral("Devolver"), [this] { btnDevolve_ContratoClick(); });
    linha.stretch();
    l4.stretch();

    auto l5 = form.row();
    btnFinalizar = l5.layout().button(QStringLiteral("btnFinalizar"), QStringLiteral("Finalizar"), [this] { btnFinalizarClick(); });
    btnCancelar_Contrato = l5.layout().button(QStringLiteral("btnCancelar_Contrato"), QStringLiteral("Cancelar"), [this] { btnCancelar_ContratoClick(); });
    l5.stretch();
    // Points at the Recebimento button beside it. Habilitar_Botoes shows it when receipts of the
    // contract await approval by the current user.
    lbAguardando_Aprovacao = l5.layout().label(QStringLiteral("lbAguardando_Aprovacao"), QStringLiteral("Aguardando Aprovação  -->"));
    QPalette verde = lbAguardando_Aprovacao->palette();
    verde.setColor(QPalette::WindowText, QColor(0, 128, 0));
    lbAguardando_Aprovacao->setPalette(verde);
    btnRecebimento = l5.layout().button(QStringLiteral("btnRecebimento"), QStringLiteral("Recebimento"), [this] { btnRecebimentoClick(); });

    // The items, read-only here (the item window keeps them).
    vx::declareFields(cdsCO_Contrato_Item, {{"ID_Contrato", "Contrato", FT::Integer, 0, vx::Hidden},
                                            {"ID_Contrato_Item", "Item", FT::Integer},
                                            {"ID_Empresa", "Empresa", FT::Integer, 0, vx::Hidden},
                                            {"ID_Produto", "Produto", FT::Integer, 0, vx::Hidden},
                                            {"Descricao_Contrato_Item", "Descrição Item", FT::String, 0, vx::Hidden},
                                            {"Preco_Unitario_Contrato_Item", "Preço Unitário", FT::BCD},
                                            {"Aliquota_ICMS_Contrato_Item", "Alíq. ICMS", FT::BCD},
                                            {"Reducao_ICMS_Contrato_Item", "Red. ICMS", FT::BCD, 0, vx::Hidden},
                                            {"Aliquota_IPI_Contrato_Item", "Alíq. IPI", FT::BCD},
                                            {"Data_Modif_Contrato_Item", "Data Modificação", FT::DateTime, 0, vx::Hidden},
                                            {"ID_Resp_Modif_Contrato_Item", "Responsável Modificação", FT::Integer, 0, vx::Hidden},
                                            {"ID_Despesa", "Despesa", FT::Integer, 0, vx::Hidden},
                                            {"ID_Centro_Custo", "Centro de Custo", FT::Integer, 0, vx::Hidden},
                                            {"Descricao_Item", "Descrição", FT::String, 100},
                                            {"Codigo_Unidade", "Unid.", FT::String, 3, vx::Hidden}});
    for (const char *valor : {"Preco_Unitario_Contrato_Item", "Aliquota_ICMS_Contrato_Item", "Aliquota_IPI_Contrato_Item"})
        cdsCO_Contrato_Item.fieldByName(QString::fromLatin1(valor))->setDisplayFormat(QStringLiteral("##0.00"));
    // The dataset gets its provider here and its rows in Abrir_Itens, once for each contract
    // shown.
    cdsCO_Contrato_Item.bind(frmMain->Conexao(), QStringLiteral("SCO"), QStringLiteral("dspCO_Contrato_Item"));
    dsCO_Contrato_Item.setDataSet(&cdsCO_Contrato_Item);
    auto l6 = form.row();
    gridItem_Contrato = l6.layout().add<vx::DBGrid>(QStringLiteral("gridItem_Contrato"), new vx::DBGrid(&dsCO_Contrato_Item),
                                                    QStringLiteral("Itens"));
    gridItem_Contrato->setReadOnly(true);
    gridItem_Contrato->setMinimumHeight(160);
    gridItem_Contrato->setColumns({{.fieldName = QStringLiteral("ID_Contrato_Item"), .width = 40},
                                   {.fieldName = QStringLiteral("Descricao_Item"), .width = 320},
                                   {.fieldName = QStringLiteral("Preco_Unitario_Contrato_Item"), .width = 90},
                                   {.fieldName = QStringLiteral("Aliquota_ICMS_Contrato_Item"), .width = 70},
                                   {.fieldName = QStringLiteral("Aliquota_IPI_Contrato_Item"), .width = 70}});
    gridItem_Contrato->onDoubleClick = [this] { gridItem_ContratoDblClick(); };

    vx::onClick(btnProcura_Fornecedor, [this] { btnProcura_FornecedorClick(); });
    vx::onClick(btnProcura_Cond_Pagto, [this] { btnProcura_Cond_PagtoClick(); });
    vx::onClick(btnProcura_Outro_Responsavel, [this] { btnProcura_Outro_ResponsavelClick(); });

    // Moving to another contract refreshes the whole window, which costs several queries.
    // Reabrindo_ holds this back while the register is reopened and positioned; the code that
    // raised it calls Mostrar_Contrato once afterwards.
    cdsCO_Contrato.afterScroll = [this](vx::ClientDataSet &) {
        if (!Reabrindo_)
            Mostrar_Contrato();
    };
    Atalhos_Somente_Habilitados = true;
    // Read once, when the window is built; Habilitar_Botoes uses the stored answer for the
    // Cancelar button.
    Permissao_Cancelamento_Contrato =
        frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Cancelar_Contratos_de_Compra, false);
    {
        // Opening the register scrolls it. The rollback puts Reabrindo_ back at the end of the
        // block even when opening fails, so later moves are not left ignored.
        QScopedValueRollback<bool> reabrindo(Reabrindo_, true);
        Abrir_Cadastro(QStringLiteral("SCO"), QStringLiteral("dspCO_Contrato"), Sentenca_Padrao());
    }
    // The header controls start locked; btnAlterarClick and Preparar_Inclusao_Contrato open them.
    Habilitar_Campos(false, false);
    Mostrar_Contrato();
}

// The default list for the current company: contracts the user entered, in status 1, 2 or 3; those
// in status 3 with receipts awaiting him as approver; and those in status 2 that name him as
// approver. Contracts outside these cases are reached through the search window.
QString TfrmCO_Contrato::Sentenca_Padrao() const
{
    const QString usuario = vx::sqlNumber(frmMain->Entidade_Atual);
    QString s = QStringLiteral("Select A.*  From CO_Contrato A  Where A.ID_Empresa = %1"
                               "  and ((A.ID_Resp_Inclusao_Contrato = %2 and A.ID_Status_Contrato in (1, 2, 3))"
                               "  or (A.ID_Status_Contrato = 3 and 0 < (Select Count(*) From CO_Contrato_Item_Recebimento R"
                               " Where R.ID_Contrato = A.ID_Contrato and R.ID_Status_Contrato_Item_Receb = 1"
                               " and R.ID_RespAprov_Contrato_ItemRec = %2))"
                               "  or (A.ID_Resp_Aprovacao_Contrato = %2 and A.ID_Status_Contrato = 2))")
                    .arg(vx::sqlNumber(frmMain->Empresa_Atual), usuario);
    // These conditions follow the closed parentheses, and And binds tighter than Or, so a kept
    // contract is listed whatever its status or company. With 12 and 15 kept, the select ends in
    // or ID_Contrato = 12 or ID_Contrato = 15 before the order.
    for (int contrato : Contratos_Mantidos)
        s += QStringLiteral(" or ID_Contrato = ") + vx::sqlNumber(contrato);
    return s + QStringLiteral("  Order By A.ID_Contrato");
}

// Reads an integer column of the current contract. A closed or empty register and a null field
// give 0, which callers treat as no id, so they need no checks of their own.
int TfrmCO_Contrato::Campo(const char *Coluna) const
{
    if (!cdsCO_Contrato.active() || cdsCO_Contrato.isEmpty())
        return 0;
    const vx::Field *f = cdsCO_Contrato.fieldByName(QString::fromLatin1(Coluna));
    return f->isNull() ? 0 : int(f->asInteger());
}

// ---- Showing a contract ----

void TfrmCO_Contrato::Limpar_Cabecalho()
{
    // Empties the boxes and leaves the contract's fields as they are. The cast brings the masked
    // edit to the type of the others in the list.
    for (QLineEdit *e : {edtCondicao_Pagamento, edtFornecedor, static_cast<QLineEdit *>(edtCNPJ), edtResponsavel_Aprovacao, edtResponsavel_Inclusao})
        e->clear();
}

// Fetches the five names shown in the header with one select. The left joins keep the row when a
// contract lacks, say, an approver, whose box then stays blank. The columns are read by position,
// so their order must match the indexes used below.
void TfrmCO_Contrato::Carregar_Dados_Contrato()
{
    const Vetor_Dinamico_Padrao linha = Select_Generico_Linha_SCO(
        QStringLiteral("Select C.Descricao_Resu_Cond_Pagto, T.Razao_Social, T.CNPJ_CPF, EA.Descricao_Entidade, EI.Descricao_Entidade"
                       "  From CO_Contrato A"
                       "  Left Outer Join PG_Condicao_Pagamento C On C.ID_Condicao_Pagamento = A.ID_Condicao_Pagamento"
                       "  Left Outer Join PG_Terceiro T On T.ID_Terceiro = A.ID_Terceiro"
                       "  Left Outer Join CA_Entidade EA On EA.ID_Entidade = A.ID_Resp_Aprovacao_Contrato"
                       "  Left Outer Join CA_Entidade EI On EI.ID_Entidade = A.ID_Resp_Inclusao_Contrato"
                       "  Where A.ID_Contrato = ")
        + vx::sqlNumber(Campo("ID_Contrato")));
    // Clearing comes before the size test, so that when no row is found the names of the previous
    // contract do not remain on screen.
    Limpar_Cabecalho();
    if (linha.size() < 5)
        return;
    edtCondicao_Pagamento->setText(linha[0].trimmed());
    edtFornecedor->setText(linha[1].trimmed());
    edtCNPJ->setText(linha[2].trimmed());
    edtResponsavel_Aprovacao->setText(linha[3].trimmed());
    edtResponsavel_Inclusao->setText(linha[4].trimmed());
}

// Refreshes everything that depends on the current contract. The items are opened before the
// buttons are set, because Habilitar_Botoes asks whether there are items. During an insertion the
// names are not read: the contract isn't in the database yet, and reading would blank the names
// already put in the boxes.
void TfrmCO_Contrato::Mostrar_Contrato()
{
    if (!Solicitacao_Incluir)
        Carregar_Dados_Contrato();
    Abrir_Itens();
    Habilitar_Botoes();
}

// Loads the items of the current contract. An item without a product is shown by its own
// description, one with a product by the product's name; the left join keeps the former in the
// list.
void TfrmCO_Contrato::Abrir_Itens()
{
    Reabrir_Tabela(cdsCO_Contrato_Item,
                   QStringLiteral("Select A.*,"
                                  " Case When A.ID_Produto Is Null Then A.Descricao_Contrato_Item Else B.Descricao_Produto End as Descricao_Item,"
                                  " B.Codigo_Unidade"
                                  "  From CO_Contrato_Item A"
                                  "  Left Outer Join CE_Produto B On B.ID_Produto = A.ID_Produto"
                                  "  Where A.ID_Contrato = %1    and A.ID_Empresa = %2"
                                  "  Order By A.ID_Contrato_Item")
                       .arg(vx::sqlNumber(Campo("ID_Contrato")), vx::sqlNumber(frmMain->Empresa_Atual)));
}

// Counts the receipts of the current contract that also meet Condicao. That text is appended to
// the Where, so it must begin with " and " or be empty. An answer that isn't a number counts as 0.
int TfrmCO_Contrato::Contar_Recebimentos(const QString &Condicao) const
{
    return int(vx::strToIntDef(Select_Generico_Valor_SCO(QStringLiteral("Select Count(*)  From CO_Contrato_Item_Recebimento"
                                                                        "  Where ID_Contrato = ")
                                                         + vx::sqlNumber(Campo("ID_Contrato")) + Condicao)
                                   .trimmed(),
                               0));
}

// Decides which workflow buttons are offered, from the contract's status, the user's part in it
// and its receipts. It must run again whenever one of these changes, the start of an edit
// included.
void TfrmCO_Contrato::Habilitar_Botoes()
{
    const bool navegando = cdsCO_Contrato.state() == vx::DataSetState::Browse && !cdsCO_Contrato.isEmpty();
    // While a contract is being edited or inserted, or the list is empty, the status is taken as
    // 0, so the tests below treat the contract as being in none of the workflow statuses.
    const int status = navegando ? Campo("ID_Status_Contrato") : 0;
    const int usuario = frmMain->Entidade_Atual;
    const bool itens = cdsCO_Contrato_Item.active() && !cdsCO_Contrato_Item.isEmpty();
    const bool aprovador = Campo("ID_Resp_Aprovacao_Contrato") > 0 && Campo("ID_Resp_Aprovacao_Contrato") == usuario;
    const bool ativo = status == SC::Ativo;
    // The test for an active contract comes first so that the count is queried just for those; the
    // same goes for recebido.
    const bool aguardando = ativo
                            && Contar_Recebimentos(QStringLiteral("  and ID_Status_Contrato_Item_Receb = 1  and ID_RespAprov_Contrato_ItemRec = ")
                                                   + vx::sqlNumber(usuario))
                                   > 0;
    const bool recebido = ativo && Contar_Recebimentos(QStringLiteral("  and Receb_Contrato_Item_Efetuado = 'S'")) > 0;
    // Finalizing belongs to the person who entered the contract and needs at least one item.
    btnFinalizar->setVisible(status == SC::Nao_Finalizado && Campo("ID_Resp_Inclusao_Contrato") == usuario && itens);
    btnAprova_Contrato->setEnabled(aprovador && status == SC::Aguardando_Aprovacao);
    btnRecebimento->setEnabled(ativo);
    // Cancelling takes the permission read at opening, and is withheld while receipts wait for
    // this same user's approval.
    btnCancelar_Contrato->setVisible(ativo && Permissao_Cancelamento_Contrato && !aguardando);
    // The approver may reject or return a contract awaiting approval, and an active one as long as
    // nothing has been received. For an active contract with one receipt marked 'S', recebido is
    // true and both buttons go off.
    const bool encerrar = aprovador && (status == SC::Aguardando_Aprovacao || (ativo && !recebido));
    btnReprova_Contrato->setEnabled(encerrar);
    btnDevolve_Contrato->setEnabled(encerrar);
    lbAguardando_Aprovacao->setVisible(aguardando);
}

// Opens or locks the header controls. Status_1 opens them together, for a contract not yet
// finalized; Status_3 opens just the payment-condition search, the one change an active contract
// accepts. Two false values lock everything.
void TfrmCO_Contrato::Habilitar_Campos(bool Status_1, bool Status_3)
{
    for (QWidget *w : std::initializer_list<QWidget *>{dbdeData_Inicial_Contrato, dbdeData_Final_Contrato, btnProcura_Fornecedor,
                                                       btnProcura_Outro_Responsavel, dblkpOrigem_Compra})
        w->setEnabled(Status_1);
    btnProcura_Cond_Pagto->setEnabled(Status_1 || Status_3);
}

// Reopens the register with the given select and, when Contrato is above 0, looks for that
// contract. The moves inside the block are silent, so the contract where the cursor stops is shown
// once, by the call after it.
void TfrmCO_Contrato::Reabrir(const QString &Sentenca, int Contrato)
{
    {
        QScopedValueRollback<bool> reabrindo(Reabrindo_, true);
        Reabrir_Tabela(cdsCO_Contrato, Sentenca);
        if (Contrato > 0) {
            cdsCO_Contrato.last();
            cdsCO_Contrato.locate(QStringLiteral("ID_Contrato"), vx::Value(qint64(Contrato)));
        }
    }
    Mostrar_Contrato();
}

// Goes back to the default list, rebuilt because Contratos_Mantidos may have grown. A select
// brought from the search window is given up here. The status list is read again first, since the
// status combo takes its descriptions from it.
void TfrmCO_Contrato::Recarregar_Contratos(int Contrato)
{
    Reabrir_Tabela(cdsStatus_Contrato, QStringLiteral("Select * From CO_Status_Contrato"));
    Sentenca_SQL_Padrao = Sentenca_Padrao();
    Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
    Reabrir(Sentenca_SQL_Atual, Contrato);
}

// Used after a decision on a contract. An approver's default list holds contracts in status 2, so
// one he has just approved could drop out of it; keeping its number holds it in view. The number
// must be added before the reload, which builds the select from the list.
void TfrmCO_Contrato::Manter_e_Recarregar(int Contrato)
{
    if (!Contratos_Mantidos.contains(Contrato))
        Contratos_Mantidos << Contrato;
    Recarregar_Contratos(Contrato);
}

// ---- Register ----

void TfrmCO_Contrato::Preparar_Inclusao_Contrato()
{
    // Empties the names left by the contract shown before, then opens the header controls for the
    // new one.
    Limpar_Cabecalho();
    Habilitar_Campos(true, false);
    ID_Terceiro = 0;
    ID_Condicao_Pagamento = 0;
    // The user's superior approves, unless another approver is chosen.
    const TResponsavel_Escolhido superior = Retornar_Superior_Usuario_Atual();
    vx::Field *aprovador = cdsCO_Contrato.fieldByName(QStringLiteral("ID_Resp_Aprovacao_Contrato"));
    // Cleared first, so that a user without a superior starts with no approver instead of an
    // earlier value.
    aprovador->clear();
    if (superior.ID > 0) {
        aprovador->setAsInteger(superior.ID);
        edtResponsavel_Aprovacao->setText(superior.Nome);
    }
    edtResponsavel_Inclusao->setText(frmMain->Nome_Entidade_Atual);
    // Status, moment and author of the insertion are stamped by code; the user has no control in
    // which to enter them.
    cdsCO_Contrato.fieldByName(QStringLiteral("ID_Status_Contrato"))->setAsInteger(SC::Nao_Finalizado);
    cdsCO_Contrato.fieldByName(QStringLiteral("Data_Inclusao_Contrato"))->setAsDateTime(Agora_em_Segundos());
    cdsCO_Contrato.fieldByName(QStringLiteral("ID_Resp_Inclusao_Contrato"))->setAsInteger(frmMain->Entidade_Atual);
}

// Starts a new contract. The flag goes up before the base class inserts, so that if the insertion
// scrolls the dataset, Mostrar_Contrato already knows not to look for names in the database.
void TfrmCO_Contrato::btnIncluirClick()
{
    Solicitacao_Incluir = true;
    TfrmPadraoCadastro::btnIncluirClick();
    // If the base class did not start the insertion, the flag must come down again; left up, it
    // would stop the names from being loaded for existing contracts.
    if (cdsCO_Contrato.state() != vx::DataSetState::Insert) {
        Solicitacao_Incluir = false;
        return;
    }
    cdsCO_Contrato.fieldByName(QStringLiteral("ID_Empresa"))->setAsInteger(frmMain->Empresa_Atual);
    // Origin 1 is the starting value, and the one Validar_Origem_Compra accepts without looking at
    // the supplier.
    cdsCO_Contrato.fieldByName(QStringLiteral("ID_Origem_Compra"))->setAsInteger(1);
    Preparar_Inclusao_Contrato();
    // Comes after the defaults are in place: the item grid is reopened for the new contract and
    // the workflow buttons go off, as the register is no longer in browse.
    Mostrar_Contrato();
}

// Allows editing in two statuses: not finalized, with the whole header open, and active, with just
// the payment condition.
void TfrmCO_Contrato::btnAlterarClick()
{
    if (!cdsCO_Contrato.active() || cdsCO_Contrato.isEmpty()) {
        vx::information(kCT_Impossivel);
        return;
    }
    const int status = Campo("ID_Status_Contrato");
    if (status != SC::Nao_Finalizado && status != SC::Ativo) {
        vx::information(QStringLiteral("Impossível Realizar esta Operação! Contrato em Status que Impossibilita Alteração!"));
        return;
    }
    // Remembered before editing starts; btnconfirmarClick compares it with the value being saved
    // to decide whether an active contract needs approval again.
    Condicao_ao_Alterar_ = Campo("ID_Condicao_Pagamento");
    TfrmPadraoCadastro::btnAlterarClick();
    // The controls are unlocked only if the base class really entered edit mode, so a refused edit
    // leaves them locked.
    if (cdsCO_Contrato.state() == vx::DataSetState::Edit)
        Habilitar_Campos(status == SC::Nao_Finalizado, status == SC::Ativo);
    Habilitar_Botoes();
}

// Tells whether the supplier has a contract in status 3, whatever the company. The current
// contract is not excluded from the count, so the question makes sense only when that contract is
// not itself active, as btnconfirmarClick makes sure.
bool TfrmCO_Contrato::Existe_Contrato_Ativo_Terceiro()
{
    return vx::strToIntDef(Select_Generico_Valor_SCO(QStringLiteral("Select Count(*)  From CO_Contrato  Where ID_Terceiro = ")
                                                     + vx::sqlNumber(Campo("ID_Terceiro")) + QStringLiteral("    and ID_Status_Contrato = 3"))
                               .trimmed(),
                           0)
           > 0;
}

// Origin 1 is open to any supplier. Others need a row linking the origin to the supplier, either
// without an expiry date or with one not yet past; a row that expires today still counts.
bool TfrmCO_Contrato::Validar_Origem_Compra()
{
    const int origem = Campo("ID_Origem_Compra");
    if (origem == 1)
        return true;
    return vx::strToIntDef(Select_Generico_Valor_Geral(
                               QStringLiteral("Select Count(*)  From PG_Origem_Compra_Terceiro  Where ID_Origem_Compra = %1    and ID_Terceiro = %2"
                                              "    and (Data_Expiracao Is Null or Data_Expiracao >= %3)")
                                   .arg(vx::sqlNumber(origem), vx::sqlNumber(Campo("ID_Terceiro")), vx::sqlDate(vx::today())))
                               .trimmed(),
                           0)
           > 0;
}

// Validates and saves the contract. On an active one, changing the payment condition from 5 to 8
// stores it as awaiting approval, while saving it with 5 leaves it active. The base class does the
// saving, and the dataset state afterwards tells whether it worked.
void TfrmCO_Contrato::btnconfirmarClick()
{
    if (!Editando())
        return;
    // Comes before the checks because they read the fields: a value still being typed in the
    // current control has to reach the record first, and a failure there stops the save.
    if (!Gravar_Controle_Atual())
        return;
    const int status = Campo("ID_Status_Contrato");
    if (status != SC::Ativo && Existe_Contrato_Ativo_Terceiro()) {
        vx::information(QStringLiteral("Já existe um Contrato Ativo para este Terceiro. Verifique!"));
        return;
    }
    if (!Validar_Origem_Compra()) {
        vx::information(kCT_Origem);
        return;
    }
    // A changed payment condition sends an active contract back for approval; saving it
    // unchanged leaves it active.
    if (status == SC::Ativo && Campo("ID_Condicao_Pagamento") != Condicao_ao_Alterar_)
        cdsCO_Contrato.fieldByName(QStringLiteral("ID_Status_Contrato"))->setAsInteger(SC::Aguardando_Aprovacao);
    TfrmPadraoCadastro::btnconfirmarClick();
    // A state other than browse means the save did not go through and the user is still editing.
    if (cdsCO_Contrato.state() != vx::DataSetState::Browse) {
        // Puts the active status back for the next attempt. Otherwise that attempt would find the
        // contract awaiting approval, ask for active contracts of the supplier, count this very
        // one, still in status 3 in the database, and refuse.
        if (status == SC::Ativo)
            cdsCO_Contrato.fieldByName(QStringLiteral("ID_Status_Contrato"))->setAsInteger(SC::Ativo);
        return;
    }
    Habilitar_Campos(false, false);
    // A new contract is read back from the database, where it has its number. The select orders by
    // ID_Contrato, so the highest number is on the last row. The flag comes down before
    // Mostrar_Contrato, which can now load the names.
    if (Solicitacao_Incluir) {
        Solicitacao_Incluir = false;
        QScopedValueRollback<bool> reabrindo(Reabrindo_, true);
        Reabrir_Tabela(cdsCO_Contrato, Sentenca_SQL_Padrao);
        cdsCO_Contrato.last();
    }
    Mostrar_Contrato();
}

// Gives up the edit or insertion. The flag is lowered before Mostrar_Contrato, so the names of the
// contract the cursor returns to are read again and replace those typed or searched for.
void TfrmCO_Contrato::btnCancelarClick()
{
    TfrmPadraoCadastro::btnCancelarClick();
    Solicitacao_Incluir = false;
    Limpar_Cabecalho();
    Habilitar_Campos(false, false);
    Mostrar_Contrato();
}

// A contract with items can't be deleted; they have to be removed first. The test uses the items
// already loaded for the current contract. Afterwards the window is refreshed for whichever
// contract is now current.
void TfrmCO_Contrato::btnExcluirClick()
{
    if (cdsCO_Contrato_Item.active() && !cdsCO_Contrato_Item.isEmpty()) {
        vx::information(QStringLiteral("Impossível Excluir o Contrato! Existem itens cadastrados para o mesmo!"));
        return;
    }
    TfrmPadraoCadastro::btnExcluirClick();
    Mostrar_Contrato();
}

void TfrmCO_Contrato::btnFiltrarClick()
{
    QString sentenca;
    // The search window hands back a complete select in its Sentenca_SQL property. It is used as
    // it stands, so it must supply the columns declared for the register. A blank one means
    // nothing was searched, and the default list returns.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmProcura_CO_Contrato"), this, {},
                                        [&](QWidget &janela) { sentenca = janela.property("Sentenca_SQL").toString(); });
    Sentenca_SQL_Padrao = Sentenca_Padrao();
    Sentenca_SQL_Atual = sentenca.trimmed().isEmpty() ? Sentenca_SQL_Padrao : sentenca;
    // Passing 0 asks for no particular contract, as the one shown before may not be in the new
    // list.
    Reabrir(Sentenca_SQL_Atual, 0);
}

// ---- Searches ----

void TfrmCO_Contrato::btnProcura_FornecedorClick()
{
    // The three searches share a pattern: they do nothing outside an edit, keep the present value
    // when nothing is picked (an id of 0 or less), and otherwise set the field and its name box
    // together.
    if (!Editando())
        return;
    const TFornecedor_Contrato escolhido = Procurar_Fornecedor_Contrato(this);
    if (escolhido.ID <= 0)
        return;
    ID_Terceiro = escolhido.ID;
    cdsCO_Contrato.fieldByName(QStringLiteral("ID_Terceiro"))->setAsInteger(escolhido.ID);
    edtFornecedor->setText(escolhido.Razao_Social);
    edtCNPJ->setText(escolhido.CNPJ_CPF);
}

void TfrmCO_Contrato::btnProcura_Cond_PagtoClick()
{
    if (!Editando())
        return;
    const TCondicao_Contrato escolhida = Procurar_Condicao_Contrato(this);
    if (escolhida.ID <= 0)
        return;
    ID_Condicao_Pagamento = escolhida.ID;
    // On an active contract this is the change that btnconfirmarClick detects and answers by
    // sending the contract back for approval.
    cdsCO_Contrato.fieldByName(QStringLiteral("ID_Condicao_Pagamento"))->setAsInteger(escolhida.ID);
    edtCondicao_Pagamento->setText(escolhida.Descricao);
}

void TfrmCO_Contrato::btnProcura_Outro_ResponsavelClick()
{
    if (!Editando())
        return;
    const TResponsavel_Escolhido escolhido = Procurar_Responsavel(this, kCT_Grupo_Aprovadores);
    if (escolhido.ID <= 0)
        return;
    cdsCO_Contrato.fieldByName(QStringLiteral("ID_Resp_Aprovacao_Contrato"))->setAsInteger(escolhido.ID);
    // During an insertion the name returned by the search is shown as it came; for an existing
    // contract it is looked up again by id.
    if (Solicitacao_Incluir)
        edtResponsavel_Aprovacao->setText(escolhido.Nome);
    else
        edtResponsavel_Aprovacao->setText(Retornar_Descricao_Entidade(escolhido.ID).trimmed());
}

// Opens the item window for the item under the cursor, or with item 0 when the contract has none.
// It is refused during an edit because the register is reopened on return, which would disturb the
// unsaved record.
void TfrmCO_Contrato::gridItem_ContratoDblClick()
{
    if (Editando() || !cdsCO_Contrato.active() || cdsCO_Contrato.isEmpty())
        return;
    const int contrato = Campo("ID_Contrato");
    const int item = cdsCO_Contrato_Item.isEmpty() ? 0 : int(cdsCO_Contrato_Item.fieldByName(QStringLiteral("ID_Contrato_Item"))->asInteger());
    const int status = Campo("ID_Status_Contrato");
    const int fornecedor = Campo("ID_Terceiro");
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmCO_Contrato_Item"), this, [&](QWidget &janela) {
        janela.setProperty("ID_Contrato", contrato);
        janela.setProperty("ID_Contrato_Item", item);
        janela.setProperty("ID_Status_Contrato", status);
        janela.setProperty("ID_Fornecedor", fornecedor);
    });
    // The register is read again, not just the items, since a change to an item makes the server
    // update the contract's modification fields.
    Reabrir(Sentenca_SQL_Atual, 0);
}

void TfrmCO_Contrato::btnRecebimentoClick()
{
    // The receipts window gets the contract number and the supplier's name as shown on screen.
    const int contrato = Campo("ID_Contrato");
    const QString fornecedor = edtFornecedor->text();
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmCO_Contrato_Item_Lista_de_Recebimento"), this, [&](QWidget &janela) {
        janela.setProperty("ID_Contrato_Receb", contrato);
        janela.setProperty("Fornecedor", fornecedor);
    });
    // Receipts may have been made or approved meanwhile. They affect the cancel, reject and return
    // buttons and the waiting label, and leave the header and items as they are.
    Habilitar_Botoes();
}

// ---- Workflow ----

bool TfrmCO_Contrato::Enviar_Comando_Contrato(const QString &Comando, int Contrato)
{
    // The command is an XML document whose root is the command's name, with the contract number in
    // id_contrato: approving contract 120 sends aprovar_co_contrato with 120. A refusal is shown
    // to the user here, so callers need only the true or false.
    QDomDocument comando;
    Criar_Raiz_XML(comando, Comando);
    Adicionar_Elemento_XML(comando, QStringLiteral("id_contrato"), QString::number(Contrato));
    const Resposta_Comando r = Executar_Comando(Enviar_Comando_SCO, comando);
    if (!r.Aceito())
        vx::information(r.Recusa);
    return r.Aceito();
}

// Sends a contract on from the not-finalized status. The status is asked of the server rather than
// read from the row on screen, which may be out of date if someone else has acted on the contract.
void TfrmCO_Contrato::btnFinalizarClick()
{
    const int contrato = Campo("ID_Contrato");
    if (Retornar_Status_Contrato(contrato) != SC::Nao_Finalizado) {
        vx::information(QStringLiteral("Status atual do Contrato não permite sua finalização"));
        return;
    }
    if (!Validar_Origem_Compra()) {
        vx::information(kCT_Origem);
        return;
    }
    if (!vx::confirm(QStringLiteral("Confirma finalização do contrato?")))
        return;
    if (cdsCO_Contrato_Item.isEmpty()) {
        vx::information(QStringLiteral("Impossível Finalizar o Contrato! Não Existem Itens Cadastrados para o mesmo!"));
        return;
    }
    // Asked a second time because the confirmation box can stay open for a while, and the status
    // may have changed in between.
    if (Retornar_Status_Contrato(contrato) != SC::Nao_Finalizado) {
        vx::information(QStringLiteral("Status do Contrato não permite a sua finalização"));
        return;
    }
    // The result isn't needed: a refusal has already been shown, and the list is read again in
    // either case. The contract need not be kept by number, as the default list includes the
    // user's own contracts in status 1, 2 or 3.
    Enviar_Comando_Contrato(QStringLiteral("finalizar_co_contrato"), contrato);
    Recarregar_Contratos(contrato);
}

// Completes the mail with the items, works out who receives it and passes the workflow command
// along as a callback. The command goes to the server when Notificar_Decisao_Contrato runs that
// callback, and the result of that function is what the callers get.
bool TfrmCO_Contrato::Enviar_EMail_Notificacao(const QString &Assunto, const QString &Corpo, bool Diretoria, const QString &Comando)
{
    // Lowered at the start and raised in the callback just before the command is sent, so it tells
    // that this point was reached, not that the server accepted.
    Processo_Finalizado = false;
    const int contrato = Campo("ID_Contrato");
    const int criador = Campo("ID_Resp_Inclusao_Contrato");
    const int aprovador = Campo("ID_Resp_Aprovacao_Contrato");
    QString corpo = Corpo + kCT_Quebra;
    // Adds a line for each item, such as "Areia - Preço Unitário R$" followed by 12.5 with two
    // decimals; a null price prints as zero. The loop moves the cursor that the grid also uses,
    // hence the return to the first item afterwards.
    for (cdsCO_Contrato_Item.first(); !cdsCO_Contrato_Item.eof(); cdsCO_Contrato_Item.next()) {
        const vx::Field *preco = cdsCO_Contrato_Item.fieldByName(QStringLiteral("Preco_Unitario_Contrato_Item"));
        corpo += kCT_Quebra + cdsCO_Contrato_Item.fieldByName(QStringLiteral("Descricao_Contrato_Item"))->asString() + QStringLiteral(" - ")
                 + QStringLiteral("Preço Unitário R$")
                 + vx::formatFloat(QStringLiteral("#####0.00"), preco->isNull() ? vx::Decimal() : preco->asDecimal()) + kCT_Quebra;
    }
    cdsCO_Contrato_Item.first();
    QStringList outros;
    // Ids of 0 stand for a missing creator or approver and are left out.
    for (int id : {criador, aprovador})
        if (id > 0)
            outros << QString::number(id);
    // The board's responsible is added when the caller asks for it, as approval does. A company
    // that names none makes the lookup fail to convert; that is caught, so the mail still goes to
    // the others.
    if (Diretoria) {
        int diretoria = 0;
        try {
            diretoria = Retornar_Responsavel_Diretoria(frmMain->Empresa_Atual);
        } catch (const vx::ConvertError &) {
            diretoria = 0; // the company names no board responsible
        }
        if (diretoria > 0)
            outros << QString::number(diretoria);
    }
    // The creator's and approver's logins are joined by a semicolon. The callback holds references
    // to locals of this method, so it must be run before Notificar_Decisao_Contrato returns and
    // not stored for later.
    return Notificar_Decisao_Contrato(this, Assunto, corpo, Retornar_Login_Entidade(criador) + QStringLiteral(";") + Retornar_Login_Entidade(aprovador),
                                      outros, [&] {
                                          Processo_Finalizado = true;
                                          return Enviar_Comando_Contrato(Comando, contrato);
                                      });
}

// Opening text shared by approval and rejection. Inicio has to end where the approver's name fits,
// as in "aprovado por ". Supplier, creator and payment condition are taken from the boxes on
// screen, so the contract must already be shown. The items are added later by
// Enviar_EMail_Notificacao.
QString TfrmCO_Contrato::Corpo_Aprovacao(const QString &Inicio) const
{
    const QString duas = kCT_Quebra + kCT_Quebra;
    return Inicio + Retornar_Descricao_Entidade(Campo("ID_Resp_Aprovacao_Contrato")).trimmed() + duas + QStringLiteral("Fornecedor: ")
           + edtFornecedor->text() + duas + QStringLiteral("Responsável Inclusão: ") + edtResponsavel_Inclusao->text() + duas
           + QStringLiteral("Condição de Pagamento: ") + edtCondicao_Pagamento->text() + duas + QStringLiteral("Vigência: ")
           + ctData(cdsCO_Contrato.fieldByName(QStringLiteral("Data_Inicial_Contrato"))) + QStringLiteral(" até ")
           + ctData(cdsCO_Contrato.fieldByName(QStringLiteral("Data_Final_Contrato"))) + duas
           + QStringLiteral("Referente aos itens descritos abaixo: ") + kCT_Quebra;
}

// Approves after a confirmation. Aprovacao is raised for the length of the operation and lowered
// both when the user declines and at the end.
void TfrmCO_Contrato::btnAprova_ContratoClick()
{
    Aprovacao = true;
    if (!vx::confirm(QStringLiteral("Confirma Aprovação do Contrato ?"))) {
        Aprovacao = false;
        return;
    }
    const int contrato = Campo("ID_Contrato");
    // For contract 120 the subject reads "Contrato de Compra Nº 120 Aprovado - " followed by the
    // trade name of the current company.
    const QString assunto = QStringLiteral("Contrato de Compra Nº ") + QString::number(contrato) + QStringLiteral(" Aprovado - ")
                            + Retornar_Nome_Fantasia_Terceiro(Retornar_Terceiro_Empresa_Atual()).trimmed();
    // The argument true includes the board in the mail. If the result is false the list is not
    // reloaded and the contract stays on screen as it was.
    if (Enviar_EMail_Notificacao(assunto, Corpo_Aprovacao(QStringLiteral("Contrato de Compra aprovado por ")), true,
                                 QStringLiteral("aprovar_co_contrato")))
        Manter_e_Recarregar(contrato);
    Aprovacao = false;
}

// Follows the same path as the approval, with its own command and subject and without the board
// among the recipients.
void TfrmCO_Contrato::btnReprova_ContratoClick()
{
    Aprovacao = false;
    if (!vx::confirm(QStringLiteral("Confirma Reprovação do Contrato ?")))
        return;
    const int contrato = Campo("ID_Contrato");
    if (Enviar_EMail_Notificacao(QStringLiteral("Contrato de Compra Nº ") + QString::number(contrato) + QStringLiteral(" Reprovado"),
                                 Corpo_Aprovacao(QStringLiteral("Contrato de Compra Reprovado por ")), false,
                                 QStringLiteral("reprovar_co_contrato")))
        Manter_e_Recarregar(contrato);
}

// Sends the contract back to whoever entered it. The body is put together here because it tells
// who requested it, when, and who returned it, instead of the header details used by the other two
// decisions.
void TfrmCO_Contrato::btnDevolve_ContratoClick()
{
    if (!cdsCO_Contrato.active() || cdsCO_Contrato.isEmpty())
        return;
    if (!vx::confirm(QStringLiteral("O Contrato será Devolvido e será enviado um E-mail notificando o solicitante.\rConfirma a Operação?")))
        return;
    const int contrato = Campo("ID_Contrato");
    const QString corpo = QStringLiteral("Contrato Requisitado por ") + Retornar_Descricao_Entidade(Campo("ID_Resp_Inclusao_Contrato")).trimmed()
                          + QStringLiteral(",") + QStringLiteral(" em ")
                          + ctData(cdsCO_Contrato.fieldByName(QStringLiteral("Data_Inclusao_Contrato"))) + QStringLiteral(" foi devolvido por ")
                          + Retornar_Descricao_Entidade(Campo("ID_Resp_Aprovacao_Contrato")).trimmed()
                          + QStringLiteral(" referente aos itens descritos abaixo: ") + kCT_Quebra;
    // Unlike approval and rejection, a false result is reported here with a message of its own,
    // and the list is not reloaded.
    if (Enviar_EMail_Notificacao(QStringLiteral("Contrato de Compra Nº ") + QString::number(contrato) + QStringLiteral(" Devolvido"), corpo,
                                 false, QStringLiteral("devolver_co_contrato")))
        Manter_e_Recarregar(contrato);
    else
        vx::information(QStringLiteral("Falha no envio do Email"));
}

// Cancels through a command alone, with no mail. The contract is kept by number and the list
// reloaded whether or not the server accepted, so the user sees the resulting status even if it is
// one the default list leaves out.
void TfrmCO_Contrato::btnCancelar_ContratoClick()
{
    if (!vx::confirm(QStringLiteral("Confirma cancelamento do contrato?")))
        return;
    const int contrato = Campo("ID_Contrato");
    Enviar_Comando_Contrato(QStringLiteral("cancelar_co_contrato"), contrato);
    Manter_e_Recarregar(contrato);
}

// Enters the window in the registry under its class name, so that it can be opened by name as this
// window itself opens the search, item and receipt windows.
void registerWindows_UfrmCO_Contrato()
{
    vx::registerWindow<TfrmCO_Contrato>(QStringLiteral("TfrmCO_Contrato"));
}
