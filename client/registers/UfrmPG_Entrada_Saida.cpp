/*
 * Edits the current company's types of stock entry and exit over two pages: the general data with
 * its accounting accounts, and a tax page with one set of columns for sales within the state and
 * one for interstate sales. Both pages work on the same record through Ds_padrao. Including,
 * altering and deleting first pass a permission check. A confirm checks the tax data, posts, and
 * then reopens the table, and Mostrar_Registro refills what is not bound to a field. The tax
 * blocks must exist before the register is opened, since scrolling uses them.
 */
#include "client/registers/UfrmPG_Entrada_Saida.h"

#include "client/registers/Bloco_Situacao_Tributaria.h"
#include "client/registers/UfrmPG_Entrada_Saida_Prefixo_CFOP.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// Including, altering and deleting a type.
constexpr int Comportamento_Tipos_Entrada_Saida = 171;

// Read anew on each call, so a query built later uses the company current at that time.
QString Empresa()
{
    return vx::sqlNumber(frmMain->Empresa_Atual);
}

} // namespace

TfrmPG_Entrada_Saida::TfrmPG_Entrada_Saida(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmPG_Entrada_Saida"));
    setWindowTitle(QStringLiteral("Cadastro de Tipos de Entrada/Saída"));
    tbsFormulario->setProperty("Tag", 1);
    // Both lists are opened before the lookups that show them are created.
    Abrir_Tabela(cdsCE_Tipo_Movimento, QStringLiteral("SCE"), QStringLiteral("dspCE_Tipo_Movimento"),
                 QStringLiteral("Select *  From CE_Tipo_Movimento  Order By Descricao_Tipo_Movimento"));
    Abrir_Tabela(cdsCE_Tipo_Lote, QStringLiteral("SCE"), QStringLiteral("dspCE_Tipo_Lote"), QStringLiteral("Select *  From CE_Tipo_Lote"));

    auto form = Formulario(cdsPG_Entrada_Saida);
    form.field({"ID_Empresa", "Empresa", vx::FieldType::Integer, 0, vx::Required | vx::Hidden});
    // Read-only because Novo_Registro works out the number.
    form.edit({"ID_Entrada_Saida", "Código:", vx::FieldType::Integer, 0, vx::Required})->setReadOnly(true);
    auto *tipo = form.control({"Tipo_Entrada_Saida", "Tipo de Operação", vx::FieldType::String, 1, vx::Required}, QStringLiteral("dbcb"),
                              new vx::DBComboBox);
    // The user sees the words, the record keeps the letters: "Saída" is stored as "S".
    tipo->setItems({QStringLiteral("Entrada"), QStringLiteral("Saída")}, {QStringLiteral("E"), QStringLiteral("S")});
    dbedtDescricao_Entrada_Saida = form.edit({"Descricao_Entrada_Saida", "Descrição:", vx::FieldType::String, 50, vx::Required});
    // controles_ gathers the controls that Habilitar_Controles locks and unlocks. A new choice box
    // or lookup has to be added to it, or it will not follow the editing state.
    controles_ << tipo << form.yesNo({"Entrada_Saida_Disponivel", "Disponível", vx::FieldType::String, 1, vx::Required});
    dblkpID_CE_Tipo_Movimento = form.lookup({"ID_CE_Tipo_Movimento", "Movimento de Estoque", vx::FieldType::Integer}, cdsCE_Tipo_Movimento,
                                            QStringLiteral("ID_Tipo_Movimento"), QStringLiteral("Descricao_Resu_Tipo_Movto"));
    controles_ << dblkpID_CE_Tipo_Movimento
               << form.yesNo({"Fornecedor_Proprietario", "O Fornecedor será o Proprietário do Material", vx::FieldType::String, 1,
                              vx::Required});
    dblkpID_Tipo_Lote_de_Entrada = form.lookup({"ID_Tipo_Lote_de_Entrada", "Tipo de Lote de Entrada", vx::FieldType::Integer}, cdsCE_Tipo_Lote,
                                               QStringLiteral("ID_Tipo_Lote"), QStringLiteral("Descricao_Tipo_Lote"));
    controles_ << dblkpID_Tipo_Lote_de_Entrada;
    form.edit({"Identificador_CFOP", "CFOP", vx::FieldType::String});
    form.edit({"Descricao_Completa", "Descr. Completa", vx::FieldType::String, 200, vx::Required});
    form.edit({"Descricao_Nat_Oper_NF", "Descr. Nat. Operação N.F.", vx::FieldType::String, 60});
    const std::pair<const char *, const char *> escolhas[] = {
        {"Permite_Solicitacao_NF", "Permite Solicitação NF"},
        {"Exige_Pedido_de_Compra", "Exige Pedido de Compra"},
        {"NF_de_Servicos", "NF de Serviços"},
        {"Criar_Novo_Lote", "Criar Novo Lote"},
        {"Recebimento_Inicial", "Recebto. Inicial"},
        {"Exige_Condicao_de_Pagamento", "Exige Condição de Pagamento"},
        {"Permitir_Material_Produtivo", "Permite Material Produtivo"},
        {"Permitir_Material_Nao_Produtivo", "Permite Material  Não Produtivo"},
    };
    // All of these are optional yes/no fields and join the lockable controls. Novo_Registro gives
    // a starting value to the first four handled this way by name (request, purchase order,
    // services and new lot); the others start without one.
    for (const auto &[campo, legenda] : escolhas)
        controles_ << form.yesNo({campo, legenda, vx::FieldType::String, 1});

    auto contas = form.group(QStringLiteral("gbConta_Contabil"), QStringLiteral("Conta Contábil"));
    // Builds one account line: read-only code, description and search button, handing the last two
    // back through the reference parameters. The description's object name drops the "ID_" prefix,
    // so "ID_Conta_Contabil_Debito" gives "edtDescricao_Conta_Contabil_Debito".
    const auto conta = [&](const char *campo, const char *legenda, QLineEdit *&descricao, QPushButton *&botao, const char *nomeBotao,
                           auto clique) {
        auto linha = contas.row();
        linha.edit({campo, legenda, vx::FieldType::String, 30})->setReadOnly(true);
        descricao = Texto_Descricao(linha.layout(), QString(), QStringLiteral("edtDescricao_") + QString::fromLatin1(campo).mid(3));
        botao = linha.layout().button(QString::fromLatin1(nomeBotao), QStringLiteral("..."), clique);
    };
    conta("ID_Conta_Contabil_Debito", "Conta Contábil Débito:", edtDescricao_Conta_Contabil_Debito, btnConta_Contabil_Debito,
          "btnConta_Contabil_Debito", [this] { btnConta_Contabil_DebitoClick(); });
    conta("ID_Conta_Contabil_Credito", "Conta Contábil Crédito:", edtDescricao_Conta_Contabil_Credito, btnConta_Contabil_Credito,
          "btnConta_Contabil_Credito", [this] { btnConta_Contabil_CreditoClick(); });
    btnAtribuir_Prefixos_Permitidos = form.layout().button(QStringLiteral("btnAtribuir_Prefixos_Permitidos"),
                                                           QStringLiteral("Atribuir Prefixos Permitidos"),
                                                           [this] { btnAtribuir_Prefixos_PermitidosClick(); });
    form.stretch();

    tbsImpostos_Tributacao = vx::named(new QWidget, QStringLiteral("tbsImpostos_Tributacao"));
    // Placed right after the general page, wherever that page stands among the tabs.
    pcPadrao->insertTab(pcPadrao->indexOf(tbsFormulario) + 1, tbsImpostos_Tributacao, QStringLiteral("Impostos/Tributação"));
    vx::FormBuilder impostos(tbsImpostos_Tributacao);
    // Repeats the description in bold at the top of the tax page, so the user can tell which type
    // is being edited without going back.
    auto *descricao = impostos.add(QStringLiteral("dbtxtDescricao_Entrada_Saida"),
                                   new vx::DBText(&Ds_padrao, QStringLiteral("Descricao_Entrada_Saida")), QStringLiteral("Descrição"));
    QFont negrito = descricao->font();
    negrito.setBold(true);
    descricao->setFont(negrito);
    auto conjuntos = impostos.row();
    // The two blocks are the same class bound to different columns of one record. Only the first
    // names a PIS/COFINS group column, and the confirm checks just that one.
    Situacao_Estadual = std::make_unique<TSituacao_Tributaria>(
        this, Ds_padrao, conjuntos.group(QStringLiteral("pnlEstadual"), QString()),
        Campos_Situacao_Tributaria{QStringLiteral("Estadual"), QStringLiteral("ID_Tipo_Tributacao_IPI"), QStringLiteral("ID_IPI_CST_Grupo"),
                                   QStringLiteral("Codigo_Enquadramento_Legal_IPI"), QStringLiteral("ID_Tipo_Tributacao_ICMS"),
                                   QStringLiteral("Codigo_ICMS_CST"), QStringLiteral("ID_PIS_COFINS_CST_Grupo")});
    Situacao_Interestadual = std::make_unique<TSituacao_Tributaria>(
        this, Ds_padrao, conjuntos.group(QStringLiteral("pnlInterestadual"), QString()),
        Campos_Situacao_Tributaria{QStringLiteral("Interestadual"), QStringLiteral("Interest_ID_Tipo_Trib_IPI"),
                                   QStringLiteral("Interest_ID_IPI_CST_Grupo"), QStringLiteral("Interest_CEnquadr_Legal_IPI"),
                                   QStringLiteral("Interest_Tipo_Trib_ICMS"), QStringLiteral("Interest_Codigo_ICMS_CST"), QString()});
    impostos.stretch();

    cdsPG_Entrada_Saida.onNewRecord = [this](vx::ClientDataSet &) { Novo_Registro(); };
    // Set before the opening below, and after the account edits and tax blocks that
    // Mostrar_Registro uses have been created.
    cdsPG_Entrada_Saida.afterScroll = [this](vx::ClientDataSet &) { Mostrar_Registro(); };
    Tabela_Padrao().setColumnLabels({{"ID_Entrada_Saida_Transporte", "Entrada/Saída do Transporte"}, {"ID_Tipo_Operacao_Transporte", "Tipo de Operação de Transporte"}, {"Interest_ID_PIS_COFINS_CST_Grupo", "CST PIS COFINS - Interestadual"}});
    Abrir_Cadastro(QStringLiteral("Geral"), QStringLiteral("dspPG_Entrada_Saida"),
                   QStringLiteral("Select *  From PG_Entrada_Saida  Where ID_Empresa = ") + Empresa() +
                       QStringLiteral(" Order By ID_Entrada_Saida "));
    Ds_padrao.onDataChange = [this](vx::Field *f) { Ds_padraoDataChange(f); };
    Inclusao_Solicitada = false;
    // Relies on the list of controls and both tax blocks being complete; the window opens with
    // them locked.
    Habilitar_Controles(false);
}

TfrmPG_Entrada_Saida::~TfrmPG_Entrada_Saida()
{
    // Detached first because the dataset may still scroll while it is being destroyed, and
    // Mostrar_Registro would then reach tax blocks that may be gone already.
    cdsPG_Entrada_Saida.afterScroll = nullptr;
}

void TfrmPG_Entrada_Saida::Novo_Registro()
{
    vx::ClientDataSet &cds = cdsPG_Entrada_Saida;
    cds.fieldByName(QStringLiteral("ID_Empresa"))->setAsInteger(frmMain->Empresa_Atual);
    // Takes the company's highest number plus one: 41 gives 42, and a company with no types yet
    // starts at 1. Gaps lower down are not reused, and the new number always sorts last in the
    // opening query.
    cds.fieldByName(QStringLiteral("ID_Entrada_Saida"))
        ->setAsString(Select_Generico_Valor_Geral(QStringLiteral("Select IsNull(Max(ID_Entrada_Saida) + 1, 1)  From PG_Entrada_Saida  Where ID_Empresa = ") +
                                                  Empresa()));
    // The letter "S" has two meanings here: for the type of operation it is "Saída", for the other
    // fields it is yes.
    const std::pair<const char *, const char *> iniciais[] = {
        {"Tipo_Entrada_Saida", "S"},     {"Entrada_Saida_Disponivel", "S"}, {"Fornecedor_Proprietario", "N"}, {"Permite_Solicitacao_NF", "N"},
        {"Exige_Pedido_de_Compra", "N"}, {"NF_de_Servicos", "N"},           {"Criar_Novo_Lote", "S"},
    };
    for (const auto &[campo, valor] : iniciais)
        cds.fieldByName(QString::fromLatin1(campo))->setAsString(QString::fromLatin1(valor));
}

void TfrmPG_Entrada_Saida::btnIncluirClick()
{
    // Checked before the inherited step, so a refusal leaves the record and the controls as they
    // were.
    if (!frmMain->Verificar_Comportamento_Entidade(Comportamento_Tipos_Entrada_Saida, true))
        return;
    TfrmPadraoCadastro::btnIncluirClick();
    Habilitar_Controles(true);
    Inclusao_Solicitada = true;
    dbedtDescricao_Entrada_Saida->setFocus();
}

void TfrmPG_Entrada_Saida::btnAlterarClick()
{
    if (!frmMain->Verificar_Comportamento_Entidade(Comportamento_Tipos_Entrada_Saida, true))
        return;
    TfrmPadraoCadastro::btnAlterarClick();
    // The inherited call may return without entering edit mode; the controls must then stay
    // locked.
    if (!Editando())
        return;
    Habilitar_Controles(true);
    // A control on a page that is not showing cannot take the focus, so a user who starts altering
    // from the tax page simply stays there.
    if (pcPadrao->currentWidget() == tbsFormulario)
        dblkpID_CE_Tipo_Movimento->setFocus();
}

void TfrmPG_Entrada_Saida::btnExcluirClick()
{
    // Deleting needs the same permission as including and altering, checked before the inherited
    // step gets a chance to delete.
    if (!frmMain->Verificar_Comportamento_Entidade(Comportamento_Tipos_Entrada_Saida, true))
        return;
    TfrmPadraoCadastro::btnExcluirClick();
}

// Tells whether the tax data needed to post is filled in, and shows a message for the first item
// that is not.
bool TfrmPG_Entrada_Saida::Situacao_Tributaria_Informada()
{
    const vx::ClientDataSet &cds = cdsPG_Entrada_Saida;
    // A group is a numeric key, so zero or a negative number counts as missing just like null or
    // blank.
    const auto semGrupo = [&](const char *campo) {
        const vx::Field *f = cds.fieldByName(QString::fromLatin1(campo));
        return f->isNull() || f->asString().trimmed().isEmpty() || f->asInteger() <= 0;
    };
    // Codes are compared as text on purpose of their zeros: "00" counts as informed, although as a
    // number it would be 0.
    const auto semCodigo = [&](const char *campo) { return cds.fieldByName(QString::fromLatin1(campo))->asString().trimmed().isEmpty(); };
    // The order of the entries decides which message is shown. With both the IPI and the
    // PIS/COFINS groups missing, only the IPI message appears; the other comes at the next
    // attempt.
    const std::pair<bool, const char *> verificacoes[] = {
        {semGrupo("ID_IPI_CST_Grupo"), "Favor Informar o Tipo Tributação/CST IPI"},
        {semCodigo("Codigo_ICMS_CST"), "Favor Informar o Tipo Tributação/CST ICMS - Estadual"},
        {semCodigo("Interest_Codigo_ICMS_CST"), "Favor Informar o Tipo Tributação/CST ICMS - Interestadual"},
        {semGrupo("ID_PIS_COFINS_CST_Grupo"), "Favor Informar o Grupo CST do PIS/COFINS"},
    };
    for (const auto &[falta, mensagem] : verificacoes)
        if (falta) {
            vx::information(QString::fromUtf8(mensagem));
            return false;
        }
    return true;
}

void TfrmPG_Entrada_Saida::btnconfirmarClick()
{
    // Remembered before posting, because afterwards the dataset is no longer in the insert state
    // and a new record could not be told from an altered one.
    const bool inserindo = cdsPG_Entrada_Saida.state() == vx::DataSetState::Insert;
    // Cleared up front so that each early return below counts as a confirm that did not succeed.
    Atualizacao_OK = false;
    // The order matters: Gravar_Controle_Atual comes before the tax check, so the check reads the
    // fields as that step leaves them. If any of the three fails, nothing is posted.
    if (!Editando() || !Gravar_Controle_Atual() || !Situacao_Tributaria_Informada())
        return;
    TfrmPadraoCadastro::btnconfirmarClick();
    if (!Atualizacao_OK)
        return; // still editing: what was typed stays
    Habilitar_Controles(false);
    Inclusao_Solicitada = false;
    Refresh_PG_Entrada_Saida(inserindo);
}

void TfrmPG_Entrada_Saida::btnCancelarClick()
{
    TfrmPadraoCadastro::btnCancelarClick();
    Habilitar_Controles(false);
    // The account descriptions are plain edits, not bound to the record, so cancelling does not
    // bring back their text; it has to be looked up again.
    Mostrar_Registro();
}

void TfrmPG_Entrada_Saida::btnFiltrarClick()
{
    TfrmPadraoCadastro::btnFiltrarClick();
    // Reopens with the sentence now in force and tries to stay on the same type.
    Refresh_PG_Entrada_Saida(false);
}

// Reopens the table from the server and puts the cursor back: on the last row after an insert,
// otherwise on the type that was current before.
void TfrmPG_Entrada_Saida::Refresh_PG_Entrada_Saida(bool Vai_para_Ultimo)
{
    vx::ClientDataSet &cds = cdsPG_Entrada_Saida;
    // Kept as a value before reopening, since the current row is lost then. With no row it stays
    // null and no search is made.
    const vx::Value codigo = cds.active() && !cds.isEmpty() ? cds.fieldByName(QStringLiteral("ID_Entrada_Saida"))->value() : vx::Value();
    Reabrir_Tabela(cds, Sentenca_SQL_Atual);
    Mostrar_Registro();
    // In the opening order by number the record just included is the last one, as its number was
    // the highest plus one.
    if (Vai_para_Ultimo)
        cds.last();
    else if (!codigo.isNull())
        cds.locate(QStringLiteral("ID_Entrada_Saida"), codigo);
}

// Refills what the data controls do not show by themselves: the two account descriptions and the
// tax blocks.
void TfrmPG_Entrada_Saida::Mostrar_Registro()
{
    const vx::ClientDataSet &cds = cdsPG_Entrada_Saida;
    if (!cds.active())
        return;
    const auto conta = [&](const char *campo) { return vx::sqlText(cds.fieldByName(QString::fromLatin1(campo))->asString()); };
    // Fetches both descriptions in one query. Each is a subselect of its own, so a row comes back
    // even when one account is blank or unknown, and position 0 is always the debit and 1 the
    // credit. The company is part of both conditions because accounts are kept per company.
    const Vetor_Dinamico_Padrao descricoes = Select_Generico_Linha_SFA(
        QStringLiteral("Select (Select Descricao_Conta_Contabil  From CT_Plano_Conta  Where ID_Conta_Contabil = ") +
        conta("ID_Conta_Contabil_Debito") + QStringLiteral("   and ID_Empresa = ") + Empresa() + QStringLiteral("), ") +
        QStringLiteral("(Select Descricao_Conta_Contabil ") + QStringLiteral(" From CT_Plano_Conta ") +
        QStringLiteral(" Where ID_Conta_Contabil = ") + conta("ID_Conta_Contabil_Credito") + QStringLiteral("   and ID_Empresa = ") +
        Empresa() + QStringLiteral(")"));
    edtDescricao_Conta_Contabil_Debito->setText(descricoes.value(0));
    edtDescricao_Conta_Contabil_Credito->setText(descricoes.value(1));
    Situacao_Estadual->Mostrar();
    Situacao_Interestadual->Mostrar();
}

// Locks or unlocks the gathered controls and both tax blocks together. It uses the blocks without
// testing them, so it can be called only once they have been created.
void TfrmPG_Entrada_Saida::Habilitar_Controles(bool Habilitar)
{
    for (QWidget *controle : controles_)
        controle->setEnabled(Habilitar);
    Situacao_Estadual->Habilitar(Habilitar);
    Situacao_Interestadual->Habilitar(Habilitar);
}

void TfrmPG_Entrada_Saida::btnConta_Contabil_DebitoClick()
{
    // Debit and credit share one search; the letter limits the accounts offered, and the edit
    // passed is the one that receives the description.
    Escolher_Conta_Contabil(QStringLiteral("ID_Conta_Contabil_Debito"), QStringLiteral("D"), edtDescricao_Conta_Contabil_Debito);
}

void TfrmPG_Entrada_Saida::btnConta_Contabil_CreditoClick()
{
    Escolher_Conta_Contabil(QStringLiteral("ID_Conta_Contabil_Credito"), QStringLiteral("C"), edtDescricao_Conta_Contabil_Credito);
}

// The accounting area's account search, opened by name: only posting accounts of the kind
// asked, one at a time. Closed without a pick, the account is cleared.
void TfrmPG_Entrada_Saida::Escolher_Conta_Contabil(const QString &Campo, const QString &Tipo_de_Conta, QLineEdit *Descricao)
{
    // The account button is not among the lockable controls, so this test is what keeps it from
    // changing a record that is only being browsed.
    if (!cdsPG_Entrada_Saida.isEditing())
        return;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmCT_Procura_Plano_Conta"), this,
        [&](QWidget &w) {
            // The condition begins with "and" because it continues the search window's own filter;
            // for the debit it reads "and Tipo_de_Conta_Contabil = 'D'". The properties are
            // matched by name, so a misspelt one would not be caught when compiling.
            w.setProperty("Condicao_Especifica", QStringLiteral("  and Tipo_de_Conta_Contabil = ") + vx::sqlText(Tipo_de_Conta));
            w.setProperty("Permitir_Multipla_Selecao_de_Contas_Contabeis", false);
            w.setProperty("Permitir_Selecao_de_Contas_Contabeis_Totalizadoras", false);
        },
        [&](QWidget &w) {
            // Read from the search window once the user is done with it. Both functions capture by
            // reference, so they must run before this method returns.
            const QString conta = w.property("ID_Conta_Contabil").toString();
            Ds_padrao.edit();
            vx::Field *f = cdsPG_Entrada_Saida.fieldByName(Campo);
            // Code and description are cleared together, so that no description remains beside an
            // empty account.
            if (conta.trimmed().isEmpty()) {
                f->clear();
                Descricao->clear();
                return;
            }
            f->setAsString(conta);
            Descricao->setText(w.property("Descricao_Conta_Contabil").toString());
        });
}

void TfrmPG_Entrada_Saida::btnAtribuir_Prefixos_PermitidosClick()
{
    const vx::ClientDataSet &cds = cdsPG_Entrada_Saida;
    // The prefixes belong to one type, so there must be a current record to hand over.
    if (!cds.active() || cds.isEmpty())
        return;
    TfrmPG_Entrada_Saida_Prefixo_CFOP janela(this);
    // Set before the window is shown, so that it knows which type it is working on.
    janela.ID_Entrada_Saida = int(cds.fieldByName(QStringLiteral("ID_Entrada_Saida"))->asInteger());
    janela.Descricao_Entrada_Saida = cds.fieldByName(QStringLiteral("Descricao_Entrada_Saida"))->asString();
    vx::showModal(janela);
}

void registerWindows_UfrmPG_Entrada_Saida()
{
    // Registered by name so that it can be opened without including its header, the way
    // Escolher_Conta_Contabil opens the account search.
    vx::registerWindow<TfrmPG_Entrada_Saida>(QStringLiteral("TfrmPG_Entrada_Saida"));
}
