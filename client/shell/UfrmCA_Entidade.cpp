/*
 * Maintains the users on top of the base register window: their data, passwords, parent, company
 * and profile. Moving to another record refreshes the read-only texts that no data control fills.
 * The edit buttons call the base handler and then lock or unlock the controls, while the confirm
 * applies its own rules first, lets the base save, and continues only when Atualizacao_OK is set.
 * A collector password typed and saved here is remembered by user id in senhasColetorSalvas_,
 * which the label printing depends on. Further buttons copy rights between users and open the
 * assignment windows for the current user.
 */
#include "client/shell/Consultas.h"
#include "client/shell/UfrmCA_Entidade.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmCA_Entidade_Empresa_Grupo_Produto.h"
#include "client/shell/UfrmCA_Entidade_Empresa_Representante.h"
#include "client/shell/UfrmCA_Entidade_Empresa_SubGrupo_Produto.h"
#include "client/shell/UfrmCA_Perfil_Entidades.h"
#include "client/shell/UfrmCA_Selecionar_Empresas_da_Entidade.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/dataset/Field.h"
#include "platform/format/Encoding.h"
#include "platform/format/Format.h"
#include "platform/printing/PrinterPort.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

namespace {

// The text compared with what the yes/no boxes display; the columns themselves hold "S" and "N".
const QString kSim = QStringLiteral("Sim");

// A password box: it shows only what was typed during the current edit (never the mask a
// read gives for a stored password) and writes only a typed password, so an untouched box
// leaves the stored one as it is.
class CampoSenha final : public vx::DBEdit {
public:
    CampoSenha() { setEchoMode(QLineEdit::Password); }

protected:
    QString fieldText(const vx::Field &field, bool editing) const override
    {
        Q_UNUSED(editing);
        // A value equal to the one read counts as not typed, so the box stays blank for it,
        // whether or not the record is being edited. Once something new is stored in the field,
        // the two values differ and the typed text is shown again.
        if (field.isNull() || field.value() == field.oldValue())
            return {};
        return field.text();
    }

    void storeText(vx::Field &field) override
    {
        // An empty box means "no change", not "erase": clearing the text leaves the field's
        // present value alone, so this control cannot blank a password.
        if (text().isEmpty())
            return;
        field.setText(text());
    }
};

// Makes a box display-only and takes it out of the tab order, for texts that are looked up and
// change only through a "..." button.
void textoSomenteLeitura(QLineEdit *edit)
{
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
}

} // namespace

TfrmCA_Entidade::TfrmCA_Entidade(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmCA_Entidade"));
    setWindowTitle(QStringLiteral("Cadastro de Entidades"));

    // ---- Lookups ----
    Abrir_Tabela(cdsCA_Grupo_Entidade, "Geral", "dspCA_Grupo_Entidade",
                 "Select * From CA_Grupo_Entidade Order By Descricao_Grupo_Entidade");
    Abrir_Tabela(cdsCA_Entidade_Pai, "Geral", "dspCA_Entidade",
                 "Select ID_Entidade, Descricao_Entidade  From CA_Entidade  Where Entidade_Ativa = 'S'  Order By Descricao_Entidade");
    // The same list is loaded twice because the collector company and the default company each
    // have their own lookup. With separate data sets, neither control depends on the other's
    // position in the list.
    for (vx::ClientDataSet *lista : {&cdsPG_Empresa, &cdsPG_Empresa_Padrao})
        Abrir_Tabela(*lista, "Geral", "dspPG_Empresa",
                     "Select ID_Empresa, Nome_Fantasia_Empresa  From PG_Empresa  Where Empresa_Disponivel = 'S'  Order By ID_Empresa");
    // The list is tied to the company that is current when the window is built; nothing here
    // reloads it afterwards.
    Abrir_Tabela(cdsPR_Recurso, "SPR", "dspPR_Recurso",
                 QStringLiteral("Select ID_Recurso, Descricao_Recurso  From PR_Recurso  Where ID_Empresa = %1"
                                "  and Recurso_Disponivel = 'S'  Order By Descricao_Recurso")
                     .arg(frmMain->Empresa_Atual));

    // ---- Fields, in the order of the grid and the required check ----
    using vx::FieldType;
    // The pointers kept below are used further down to place the controls, so the order of these
    // declarations is independent of the layout on the form page.
    auto form = Formulario(cdsCA_Entidade);
    auto *id = form.field({"ID_Entidade", "Código", FieldType::AutoInc, 0, vx::ReadOnly});
    auto *descricao = form.field({"Descricao_Entidade", "Descrição", FieldType::String, 60, vx::Required});
    auto *login = form.field({"Login_Entidade", "Login", FieldType::String});
    // The passwords are kept out of the grid page and so out of the filter dialog. Each is typed
    // in at most 15 characters; its column holds the server's hash of it.
    auto *senha = form.field({"Senha_Entidade", "Senha", FieldType::String, 15, vx::Hidden});
    auto *senhaDigital = form.field({"Senha_Impressao_Digital", "Senha Impressão Digital", FieldType::String, 15, vx::Hidden});
    auto *grupo = form.field({"ID_Grupo_Entidade", "Grupo de Entidades", FieldType::Integer});
    auto *pai = form.field({"ID_Entidade_Pai", "Entidade Pai", FieldType::Integer});
    auto *correio = form.field({"Possui_Correio_Interno", "Possui Correio Interno", FieldType::FixedString, 1, vx::Required});
    auto *ativa = form.field({"Entidade_Ativa", "Entidade Ativa", FieldType::FixedString, 1});
    auto *email = form.field({"Endereco_EMail_Externo", "Email Externo", FieldType::String, 100});
    // No pointer is kept because no data control edits this field: btnTerceiro_EntidadeClick
    // writes the id and edtTerceiro_Entidade shows the matching name.
    form.field({"ID_Terceiro_Entidade", "Terceiro Entidade", FieldType::Integer});
    // A password too: at most 15 characters, hashed in its column.
    auto *senhaColetor = form.field({"Senha_Coletor_de_Dados", "Senha Coletor", FieldType::String, 15, vx::Hidden});
    auto *empresaColetor = form.field({"ID_Empresa_Coletor_de_Dados", "Empresa Coletor", FieldType::Integer});
    auto *web = form.field({"Acesso_Via_WebSite", "Acesso Via WebSite", FieldType::FixedString, 1, vx::Required});
    auto *empresaPadrao = form.field({"ID_Empresa_Padrao_Entidade", "Empresa Padrao", FieldType::Integer, 0, vx::Required});
    // Set only through btnTipo_PerfilClick. The field is required, so a new user needs a profile
    // chosen there even though the form has no input box for it.
    form.field({"ID_Tipo_Perfil", "Perfil", FieldType::Integer, 0, vx::Required});
    auto *recurso = form.field({"ID_Recurso_Entidade", "Recurso Entidade", FieldType::Integer});

    // ---- Toolbar ----
    vx::ToolBarBuilder bar(Too_padrao, static_cast<QHBoxLayout *>(Too_padrao->layout()));
    bar.separator();
    btnRepresentantes_da_Entidade =
        bar.button(QStringLiteral("btnRepresentantes_da_Entidade"), QStringLiteral("representantes"),
                   QStringLiteral("Representantes desta Entidade"), [this] { btnRepresentantes_da_EntidadeClick(); });
    btnSubGrupos_de_Produto = bar.button(QStringLiteral("btnSubGrupos_de_Produto"), QStringLiteral("subgrupos"),
                                         QStringLiteral("SubGrupos de Produto"), [this] { btnSubGrupos_de_ProdutoClick(); });
    btnGrupos_de_Produto = bar.button(QStringLiteral("btnGrupos_de_Produto"), QStringLiteral("grupos"),
                                      QStringLiteral("Grupos de Produto"), [this] { btnGrupos_de_ProdutoClick(); });

    // ---- Form page ----
    auto topo = form.row();
    dbedtID_Entidade = topo.edit(id);
    dbedtID_Entidade->setFocusPolicy(Qt::NoFocus);
    dbedtDescricao_Entidade = topo.edit(descricao);
    auto acesso = form.row();
    dbedtLogin_Entidade = acesso.edit(login);
    dbedtSenha_Entidade = acesso.control(senha, "dbedt", new CampoSenha);

    auto coletor = form.group(QStringLiteral("gbColetor_de_Dados"), QStringLiteral("Coletor de Dados")).row();
    dbedtSenha_Coletor_de_Dados = coletor.control(senhaColetor, "dbedt", new CampoSenha);
    dblcEmpresa_Coletor = coletor.lookup(empresaColetor, cdsPG_Empresa, "ID_Empresa", "Nome_Fantasia_Empresa", "dblcEmpresa_Coletor");
    btnImprimir_Etiqueta_Coletor = coletor.layout().button(QStringLiteral("btnImprimir_Etiqueta_Coletor"), QStringLiteral("Imprimir Etiqueta Coletor"),
                                                           [this] { btnImprimir_Etiqueta_ColetorClick(); });

    auto relacionamentos = form.group(QStringLiteral("gbRelacionamentos"), QStringLiteral("Relacionamentos"));
    dblcGrupo_Entidade = relacionamentos.lookup(grupo, cdsCA_Grupo_Entidade, "ID_Grupo_Entidade", "Descricao_Grupo_Entidade",
                                                "dblcGrupo_Entidade");
    dblcEntidade_Pai = relacionamentos.lookup(pai, cdsCA_Entidade_Pai, "ID_Entidade", "Descricao_Entidade", "dblcEntidade_Pai");
    auto terceiro = relacionamentos.layout().row();
    edtTerceiro_Entidade = terceiro.field<QLineEdit>(QStringLiteral("Terceiro Entidade"), QStringLiteral("edtTerceiro_Entidade"));
    textoSomenteLeitura(edtTerceiro_Entidade);
    btnTerceiro_Entidade = terceiro.button(QStringLiteral("btnTerceiro_Entidade"), QStringLiteral("..."), [this] { btnTerceiro_EntidadeClick(); });

    auto parametros = form.group(QStringLiteral("gbParametros"), QStringLiteral("Parâmetros"));
    auto linhaSimNao = parametros.row();
    dbcbPossui_Correio_Interno = linhaSimNao.yesNo(correio);
    dbcbEntidade_Ativa = linhaSimNao.yesNo(ativa);
    dbcbAcesso_Via_WebSite = linhaSimNao.yesNo(web);
    dbedtEndereco_EMail_Externo = parametros.edit(email);
    dblcEmpresa_Padrao = parametros.lookup(empresaPadrao, cdsPG_Empresa_Padrao, "ID_Empresa", "Nome_Fantasia_Empresa", "dblcEmpresa_Padrao");
    dbedtSenha_Impressao_Digital = parametros.control(senhaDigital, "dbedt", new CampoSenha);
    dblcRecurso_Entidade = parametros.lookup(recurso, cdsPR_Recurso, "ID_Recurso", "Descricao_Recurso", "dblcRecurso_Entidade");
    btnCopiar_Direitos = parametros.layout().button(QStringLiteral("btnCopiar_Direitos"), QStringLiteral("Copiar Menus e Comportamentos"),
                                                    [this] { btnCopiar_DireitosClick(); });

    auto perfil = form.layout().group(QStringLiteral("gbTipo_Perfil"), QStringLiteral("Tipo de Perfil")).row();
    edtDepartamento = perfil.field<QLineEdit>(QStringLiteral("Departamento"), QStringLiteral("edtDepartamento"));
    textoSomenteLeitura(edtDepartamento);
    edtTipo_Perfil = perfil.field<QLineEdit>(QStringLiteral("Perfil"), QStringLiteral("edtTipo_Perfil"));
    textoSomenteLeitura(edtTipo_Perfil);
    btnTipo_Perfil = perfil.button(QStringLiteral("btnTipo_Perfil"), QStringLiteral("..."), [this] { btnTipo_PerfilClick(); });
    form.stretch();

    // The button is hidden unless the main window's check of behaviour 36 passes for the user; the
    // click handler does not repeat that check.
    btnCopiar_Direitos->setVisible(frmMain->Verificar_Comportamento_Entidade(36, false));

    // Connected before the register is opened, so that a scroll raised by the opening already
    // refreshes the texts.
    cdsCA_Entidade.afterScroll = [this](vx::ClientDataSet &) { Mostrar_Entidade(); };
    Ds_padrao.onDataChange = [this](vx::Field *f) { Ds_padraoDataChange(f); };

    // The columns match the fields declared above, so a new field has to be added in both places.
    // The window starts with active users only, in order of description.
    Abrir_Cadastro(
        "Geral", "dspCA_Entidade",
        "Select ID_Entidade, Descricao_Entidade, Login_Entidade, Senha_Entidade, Senha_Impressao_Digital,"
        " ID_Grupo_Entidade, ID_Entidade_Pai, Possui_Correio_Interno, Entidade_Ativa, Endereco_EMail_Externo,"
        " ID_Terceiro_Entidade, Senha_Coletor_de_Dados, ID_Empresa_Coletor_de_Dados, Acesso_Via_WebSite,"
        " ID_Empresa_Padrao_Entidade, ID_Tipo_Perfil, ID_Recurso_Entidade"
        "  From CA_Entidade"
        "  Where Entidade_Ativa = 'S'"
        "  Order By Descricao_Entidade");
    // Called directly so that the texts are right for the first record, or blank for an empty
    // list, without relying on the opening to raise a scroll. The controls then start locked until
    // an include or edit.
    Mostrar_Entidade();
    Habilitar_Campos_Entidade(false);
}

// ---------------------------------------------------------------- showing a user

void TfrmCA_Entidade::Mostrar_Entidade()
{
    const vx::ClientDataSet &cds = cdsCA_Entidade;
    if (!cds.active() || cds.isEmpty()) {
        edtTerceiro_Entidade->clear();
        edtDepartamento->clear();
        edtTipo_Perfil->clear();
        return;
    }
    const vx::Field *terceiro = cds.fieldByName(QStringLiteral("ID_Terceiro_Entidade"));
    // A null id skips the query and blanks the box. Otherwise each move to another record costs
    // one query here, and one more for the profile.
    edtTerceiro_Entidade->setText(
        terceiro->isNull() ? QString()
                           : Select_Generico_Valor_Geral(QStringLiteral("Select Razao_Social  From PG_Terceiro  Where ID_Terceiro = %1")
                                                             .arg(terceiro->asInteger()))
                                 .trimmed());
    Mostrar_Perfil();
}

// Separate from Mostrar_Entidade because the profile picker also needs it, right after changing
// the field and without a move to another record. An id below 1 blanks both boxes without a query.
void TfrmCA_Entidade::Mostrar_Perfil()
{
    const qint64 perfil = cdsCA_Entidade.fieldByName(QStringLiteral("ID_Tipo_Perfil"))->asInteger();
    if (perfil <= 0) {
        edtDepartamento->clear();
        edtTipo_Perfil->clear();
        return;
    }
    // The inner join yields a row only when the profile exists and its department does too; the
    // two columns are read by position, department first.
    const Vetor_Dinamico_Padrao linha = Select_Generico_Linha_Geral(
        QStringLiteral("Select D.Descricao_Departamento, P.Descricao_Tipo_Perfil"
                       "  From CA_Tipo_Perfil P"
                       "  Inner Join CA_Departamento D On D.ID_Departamento = P.ID_Departamento"
                       "  Where P.ID_Tipo_Perfil = %1")
            .arg(perfil));
    edtDepartamento->setText(linha.value(0));
    edtTipo_Perfil->setText(linha.value(1));
}

// ---------------------------------------------------------------- editing

void TfrmCA_Entidade::Habilitar_Campos_Entidade(bool Habilitar)
{
    for (QWidget *controle : std::initializer_list<QWidget *>{dblcGrupo_Entidade, dblcEmpresa_Coletor, dblcEntidade_Pai,
                                                               dblcRecurso_Entidade, dbcbPossui_Correio_Interno, dbcbEntidade_Ativa,
                                                               dbedtEndereco_EMail_Externo, dblcEmpresa_Padrao})
        controle->setEnabled(Habilitar);
    const vx::Field *id = cdsCA_Entidade.active() ? cdsCA_Entidade.fieldByName(QStringLiteral("ID_Entidade")) : nullptr;
    // While user 12 is edited the filter reads "ID_Entidade <> 12", which removes him from his own
    // list of parents. A record whose id is still null has nobody to exclude, so it gets the full
    // list, as does the locked state.
    if (Habilitar && id && !id->isNull()) {
        // A user cannot be his own parent.
        cdsCA_Entidade_Pai.setFilter(QStringLiteral("ID_Entidade <> %1").arg(id->asInteger()));
        cdsCA_Entidade_Pai.setFiltered(true);
    } else {
        cdsCA_Entidade_Pai.setFiltered(false);
    }
    // Changing the filter may hide the row the list stood on, so the list goes back to its first
    // visible row.
    cdsCA_Entidade_Pai.first();
}

void TfrmCA_Entidade::btnIncluirClick()
{
    // The base starts the new record first; unlocking the controls and moving the focus make sense
    // only once there is a record to type into.
    TfrmPadraoCadastro::btnIncluirClick();
    Habilitar_Campos_Entidade(true);
    dbedtDescricao_Entidade->setFocus();
}

void TfrmCA_Entidade::btnAlterarClick()
{
    TfrmPadraoCadastro::btnAlterarClick();
    // The base handler can return without entering edit mode, and the controls must then stay
    // locked.
    if (!Editando())
        return; // nothing to edit
    Habilitar_Campos_Entidade(true);
    dbedtDescricao_Entidade->setFocus();
}

void TfrmCA_Entidade::btnCancelarClick()
{
    TfrmPadraoCadastro::btnCancelarClick();
    Habilitar_Campos_Entidade(false);
}

// Ties the external e-mail to the internal mail option: with "Sim" the address must be empty,
// otherwise it is required. Returns false only for the conflict. A missing address is not reported
// here; the field is merely marked as required, so this has to run before the base confirm.
bool TfrmCA_Entidade::Regra_Email()
{
    vx::Field *email = cdsCA_Entidade.fieldByName(QStringLiteral("Endereco_EMail_Externo"));
    // Both values are read from the controls, so the rule judges what is on screen, even if the
    // fields have not received it yet.
    if (dbcbPossui_Correio_Interno->currentText() == kSim) {
        email->setRequired(false);
        if (!dbedtEndereco_EMail_Externo->text().trimmed().isEmpty()) {
            vx::information(QStringLiteral("Email interno e externo não podem ser cadastrados simultâneamente"));
            return false;
        }
    } else {
        email->setRequired(true);
    }
    return true;
}

void TfrmCA_Entidade::btnconfirmarClick()
{
    vx::ClientDataSet &cds = cdsCA_Entidade;
    // Taken before the base confirm, because saving ends the insert state and the reload below
    // still needs to know whether the record was new.
    const bool inserindo = cds.state() == vx::DataSetState::Insert;
    if (!Regra_Email())
        return;
    // Blocks a change from "N" back to "Sim" on an existing user. The old value is the one that
    // counts, since the field itself may already hold the new choice. A user who is active as read
    // can be switched off and on again before confirming, because his old value is still "S".
    if (!inserindo) {
        const vx::Value ativa = cds.fieldByName(QStringLiteral("Entidade_Ativa"))->oldValue();
        if (ativa.toString().trimmed().toUpper() == QLatin1String("N") && dbcbEntidade_Ativa->currentText() == kSim) {
            vx::information(QStringLiteral("Não é permitida a reativação de um usuário desativado"));
            return;
        }
    }
    // What was typed in the collector password box, read before the confirm writes it.
    const QString senhaColetor = dbedtSenha_Coletor_de_Dados->text();
    TfrmPadraoCadastro::btnconfirmarClick();
    // When the save did not go through, the controls stay unlocked and no password is remembered,
    // so the user can correct the record and confirm again.
    if (!Atualizacao_OK)
        return;
    // The typed text is kept only after a successful save, under the id of the record just saved,
    // and must be stored before the reload replaces the data. An empty box leaves an earlier entry
    // for that user in place; a new password overwrites it.
    if (!senhaColetor.isEmpty())
        senhasColetorSalvas_.insert(cds.fieldByName(QStringLiteral("ID_Entidade"))->asInteger(), senhaColetor);
    Recarregar_Entidades(inserindo);
    Habilitar_Campos_Entidade(false);
}

void TfrmCA_Entidade::Recarregar_Entidades(bool Novo_Registro)
{
    Reabrir_no_Mesmo_Registro(QStringLiteral("ID_Entidade"), Novo_Registro);
}

// ---------------------------------------------------------------- third party and profile

void TfrmCA_Entidade::btnTerceiro_EntidadeClick()
{
    if (!Editando())
        return;
    // Tells two outcomes apart: the callback sets it when the search window was opened, so false
    // means no window at all, while true with an id of 0 means that no third party came back.
    bool escolhido = false;
    qint64 id = 0;
    QString razaoSocial;
    // The search belongs to the general registers; its outputs are read by name.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmProcura_Terceiro_Grid"), this, {}, [&](QWidget &janela) {
        escolhido = true;
        id = janela.property("ID_Terceiro_Selecionado").toLongLong();
        razaoSocial = janela.property("Razao_Social_Terceiro_Selecionado").toString();
    });
    if (!escolhido)
        return; // the search is not available
    Ds_padrao.edit();
    vx::Field *terceiro = cdsCA_Entidade.fieldByName(QStringLiteral("ID_Terceiro_Entidade"));
    // The field and the box change together, because a change to the field alone does not raise
    // the scroll that would refresh the name. An id below 1 removes the link.
    if (id >= 1) {
        terceiro->setAsInteger(id);
        edtTerceiro_Entidade->setText(razaoSocial);
    } else {
        terceiro->clear();
        edtTerceiro_Entidade->clear();
    }
}

void TfrmCA_Entidade::btnTipo_PerfilClick()
{
    if (!Editando())
        return;
    TfrmCA_Perfil_Entidades picker(this);
    vx::showModal(picker);
    Ds_padrao.edit();
    vx::Field *perfil = cdsCA_Entidade.fieldByName(QStringLiteral("ID_Tipo_Perfil"));
    // A picker closed with an id below 1 clears the profile, and the texts are then redrawn from
    // the field, whichever way it went.
    if (picker.ID_Tipo_Perfil < 1)
        perfil->clear();
    else
        perfil->setAsInteger(picker.ID_Tipo_Perfil);
    Mostrar_Perfil();
}

// ---------------------------------------------------------------- copy of rights

void TfrmCA_Entidade::btnCopiar_DireitosClick()
{
    vx::ClientDataSet &cds = cdsCA_Entidade;
    // Copies from the record on display, so a pending edit or an empty list gives nothing to copy
    // from.
    if (Editando() || !cds.active() || cds.isEmpty())
        return;
    const qint64 origem = cds.fieldByName(QStringLiteral("ID_Entidade"))->asInteger();
    const QString descricaoOrigem = cds.fieldByName(QStringLiteral("Descricao_Entidade"))->asString();

    QString empresas;
    {
        // The inner block closes the selection window's lifetime before the next search opens;
        // only the list of companies is carried out of it. The source user must be set before the
        // window is shown.
        TfrmCA_Selecionar_Empresas_da_Entidade selecao(this);
        selecao.ID_Entidade_Selecionada = origem;
        vx::showModal(selecao);
        empresas = selecao.ID_das_Empresas_Selecionadas;
    }
    if (empresas.trimmed().isEmpty()) {
        vx::information(QStringLiteral("Nenhuma empresa selecionada!"));
        return;
    }

    const TResponsavel_Escolhido escolhido = Procurar_Responsavel(this, 4);
    const qint64 destino = escolhido.ID;
    const QString &nomeDestino = escolhido.Nome;
    // Comes before the check of the id, so a search that could not open ends quietly instead of
    // telling the user that he failed to choose someone.
    if (!escolhido.Aberta)
        return; // the search is not available
    if (destino <= 0) {
        vx::information(QStringLiteral("É obrigatória a seleção da Entidade Destino!!!"));
        return;
    }
    if (!vx::confirm(QStringLiteral("Confirma a cópia dos Direitos do usuário %1 \rpara o usuário %2?").arg(descricaoOrigem, nomeDestino)))
        return;

    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("copiar_direitos"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_entidade_origem"), QString::number(origem));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_entidade_destino"), QString::number(destino));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_das_empresas_selecionadas"), empresas);
    // Success is told only when the server says the copy was done.
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_Geral, comando);
    if (!resposta.Aceito()) {
        vx::information(resposta.Recusa);
        return;
    }
    // Being accepted is one condition and the "ok" element reading "S" is another; an accepted
    // reply with that element absent or different is reported as not copied.
    if (resposta.Xml.documentElement().firstChildElement(QStringLiteral("ok")).text().trimmed() != QLatin1String("S")) {
        vx::information(QStringLiteral("O servidor não confirmou a cópia de Menus e Comportamentos. Nada foi copiado."));
        return;
    }
    vx::information(QStringLiteral("Cópia de Menus e Comportamentos efetuada com sucesso!!!"));
}

// ---------------------------------------------------------------- assignment windows

template <class Janela>
void TfrmCA_Entidade::Abrir_Vinculos()
{
    // Shared by the three assignment buttons. Each window type passed in must accept this window
    // as owner and offer ID_Entidade and Descricao_Entidade, which are filled in after
    // construction and before it is shown. A null id, as on a record not yet saved, opens nothing
    // because there is no user to attach the assignments to.
    const vx::ClientDataSet &cds = cdsCA_Entidade;
    if (!cds.active() || cds.isEmpty() || cds.fieldByName(QStringLiteral("ID_Entidade"))->isNull())
        return;
    Janela janela(this);
    janela.ID_Entidade = cds.fieldByName(QStringLiteral("ID_Entidade"))->asInteger();
    janela.Descricao_Entidade = cds.fieldByName(QStringLiteral("Descricao_Entidade"))->asString();
    vx::showModal(janela);
}

void TfrmCA_Entidade::btnRepresentantes_da_EntidadeClick()
{
    Abrir_Vinculos<TfrmCA_Entidade_Empresa_Representante>();
}

void TfrmCA_Entidade::btnGrupos_de_ProdutoClick()
{
    Abrir_Vinculos<TfrmCA_Entidade_Empresa_Grupo_Produto>();
}

void TfrmCA_Entidade::btnSubGrupos_de_ProdutoClick()
{
    Abrir_Vinculos<TfrmCA_Entidade_Empresa_SubGrupo_Produto>();
}

// ---------------------------------------------------------------- collector label

QString TfrmCA_Entidade::Etiqueta_Coletor(const QString &Descricao, const QString &Login, const QString &Senha)
{
    // Makes every value exactly 15 characters, padding with blanks or cutting the excess. "ANA"
    // gets 12 blanks, and a description of 20 characters loses its last 5.
    const auto campo = [](const QString &valor) { return valor.leftJustified(15, QLatin1Char(' '), true); };
    // Builds the label in the printer's ZPL language: the description as plain text and, in a
    // two-dimensional code, the login followed by the password. There is no separator between
    // those two, so the fixed width is what divides them: the login fills characters 1 to 15 and
    // the password 16 to 30. Changing the width changes the content of the code.
    return QStringList{QStringLiteral("D25"),
                       QStringLiteral("^XA"),
                       QStringLiteral("^FO100,510^A0N,25,20^FD") + campo(Descricao) + QStringLiteral("^FS"),
                       QStringLiteral("^FO100,200"),
                       QStringLiteral("^BXN,15,200"),
                       QStringLiteral("^FD") + campo(Login) + campo(Senha) + QStringLiteral("^FS"),
                       QStringLiteral("^XZ")}
        .join(QStringLiteral("\r\n"));
}

void TfrmCA_Entidade::btnImprimir_Etiqueta_ColetorClick()
{
    const vx::ClientDataSet &cds = cdsCA_Entidade;
    if (!cds.active() || cds.isEmpty())
        return;
    if (cds.fieldByName(QStringLiteral("Entidade_Ativa"))->asString() == QLatin1String("N")) {
        vx::information(QStringLiteral("Impossível imprimir etiqueta para usuário inativo"));
        return;
    }
    // A user with no password saved in this window gives an empty string, which the checks below
    // rely on.
    const QString senha = senhasColetorSalvas_.value(cds.fieldByName(QStringLiteral("ID_Entidade"))->asInteger());
    // Refuses only when both sources are blank. A password stored on the server but not typed here
    // passes this check and stops at the later one, which explains what to do; one just saved
    // passes both.
    if (cds.fieldByName(QStringLiteral("Senha_Coletor_de_Dados"))->asString().trimmed().isEmpty() && senha.trimmed().isEmpty()) {
        vx::information(QStringLiteral("Impossível imprimir etiqueta, campo Senha Coletor em branco."));
        return;
    }
    if (cds.fieldByName(QStringLiteral("ID_Empresa_Coletor_de_Dados"))->asInteger() <= 0) {
        vx::information(QStringLiteral("Impossível imprimir etiqueta, Campo Empresa Coletor em branco."));
        return;
    }
    // The server keeps only a hash of the collector password: the label can print one only
    // when it was typed and saved here.
    if (senha.isEmpty()) {
        vx::information(QStringLiteral("A senha do coletor não pode ser lida do servidor.\r"
                                       "Digite a senha do coletor deste usuário, confirme a alteração "
                                       "e imprima a etiqueta em seguida."));
        return;
    }
    // The box suggests 2, and 2 is also used when it returns no answer.
    const QString copias = vx::inputBox(QStringLiteral("Etiqueta"), QStringLiteral("Digite o número de etiqueta a ser impresso"),
                                        QStringLiteral("2"))
                               .value_or(QStringLiteral("2"));
    const qint64 quantidade = vx::strToInt(copias);
    // Encoded once for all copies, with one byte per character, so accented letters keep their
    // Windows-1252 codes. The join puts line breaks only between the commands, so the final one is
    // added here to end the last line.
    const QByteArray etiqueta =
        vx::encode(Etiqueta_Coletor(cds.fieldByName(QStringLiteral("Descricao_Entidade"))->asString(),
                                    cds.fieldByName(QStringLiteral("Login_Entidade"))->asString(), senha)
                       + QStringLiteral("\r\n"),
                   vx::Charset::Windows1252);
    // Each copy is sent through its own open, write and close of the label printer's port. A count
    // of zero or less prints nothing.
    for (qint64 i = 0; i < quantidade; ++i) {
        vx::PrinterPort porta;
        porta.open(frmMain->Impressora_Etiqueta_Cliente);
        porta.write(etiqueta);
        porta.close();
    }
}

// Makes the window available under its class name, the same way this form opens the third-party
// search without including its header. The name is a lookup key, so callers must use this exact
// text.
void registerWindows_UfrmCA_Entidade()
{
    vx::registerWindow<TfrmCA_Entidade>(QStringLiteral("TfrmCA_Entidade"));
}
