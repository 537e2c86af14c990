/*
 * Edits the parameter record of the current company. The constructor loads the lookup tables,
 * builds the form, installs the dataset handlers and then opens the table filtered by company. The
 * button methods run the base action and then put this window's own rules on top:
 * Habilitar_Controles for the inputs that depend on edit mode, Atualizar_Botoes for the insert and
 * delete buttons. Each data change also passes through Contingencia_Alterada, which ties the start
 * date and the reason to the contingency flag.
 */
#include "client/registers/UfrmPG_Parametro.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>

TfrmPG_Parametro::TfrmPG_Parametro(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmPG_Parametro"));
    setWindowTitle(QStringLiteral("Parâmetros da Empresa"));
    Abrir_Tabela(cdsCA_Entidade, QStringLiteral("Geral"), QStringLiteral("dspCA_Entidade"),
                 QStringLiteral("Select *  From CA_Entidade  Order By Descricao_Entidade"));
    Abrir_Tabela(cdsPG_Empresa, QStringLiteral("Geral"), QStringLiteral("dspPG_Empresa"),
                 QStringLiteral("Select ID_Empresa, Razao_Social_Empresa   From PG_Empresa"));
    // With one record at most there is nothing to navigate or filter.
    for (QToolButton *b : {btnPrimeiro, btnAnterior, btnProximo, btnUltimo, btnFiltrar})
        b->setVisible(false);

    auto form = Formulario(cdsPG_Parametro);
    // Hidden because the user does not choose it: onNewRecord fills it in.
    form.field({"ID_Empresa", "Empresa", vx::FieldType::Integer, 0, vx::Hidden});
    // The three people in charge are picked from the same entity table, so just the field and the
    // caption vary.
    auto responsavel = [&](const char *campo, const char *legenda) {
        return form.lookup({campo, legenda, vx::FieldType::Integer}, cdsCA_Entidade, "ID_Entidade", "Descricao_Entidade");
    };
    dblkpID_RespSist_Suporte = responsavel("ID_RespSist_Suporte", "Responsável pelo Sistema (Suporte)");
    dblkpID_RespSist_Desenv = responsavel("ID_RespSist_Desenv", "Responsável pelo Sistema (Desenvolvimento)");
    dblkpID_RespSist_Diretoria = responsavel("ID_RespSist_Diretoria", "Responsável pelo Sistema (Diretoria)");
    auto email = form.group(QStringLiteral("gbEMail"), QStringLiteral("Opções de E-Mail"));
    email.edit({"SMTP_Host", "SMTP Host", vx::FieldType::String, 50, vx::Required});
    email.edit({"SMTP_User", "SMTP User", vx::FieldType::String, 50, vx::Required});
    // Never shown: typed masked, out of the grid; the server sends it back only as a mask.
    dbedtSMTP_Password = email.edit({"SMTP_Password", "SMTP Password", vx::FieldType::String, 50, vx::Required | vx::Hidden});
    dbedtSMTP_Password->setEchoMode(QLineEdit::Password);
    form.edit({"EMails_Enviados_e_Recebidos", "Diretório Emails Enviados e Recebidos", vx::FieldType::String});
    auto integracao = form.row();
    integracao.yesNo({"Integrar_Financeiro", "Integ. Financeiro", vx::FieldType::FixedString, 1});
    integracao.yesNo({"Integrar_Contabilidade", "Integ. Contabilidade", vx::FieldType::FixedString, 1});
    integracao.yesNo({"Integrar_Livros_Fiscais", "Integ. Livros Fiscais", vx::FieldType::FixedString, 1});
    form.lookup({"ID_Empresa_51", "Empresa 51", vx::FieldType::Integer}, cdsPG_Empresa, "ID_Empresa", "ID_Empresa;Razao_Social_Empresa");
    auto nfe = form.row();
    nfe.yesNo({"Controle_de_Pesagem_Eletronica", "Contr. Pesagem Eletrônica", vx::FieldType::FixedString, 1});
    nfe.yesNo({"Nota_Fiscal_Eletronica", "NF-e Ativa", vx::FieldType::FixedString, 1});
    auto contingencia = form.row();
    dbcbEmissao_de_NFe_em_Contingencia =
        contingencia.yesNo({"Emissao_de_NFe_em_Contingencia", "Processo Contingência", vx::FieldType::FixedString, 1});
    dbdeData_e_Hora_Inicio_Contingencia = contingencia.control(
        {"Data_e_Hora_Inicio_Contingencia", "Entrada Contingência", vx::FieldType::DateTime}, QStringLiteral("dbde"), new vx::DBDateTimeEdit);
    // The start is not typed. Contingencia_Alterada stamps it, and Habilitar_Controles leaves this
    // control out.
    dbdeData_e_Hora_Inicio_Contingencia->setEnabled(false);
    dbedtJustificativa_Contingencia = form.edit({"Justificativa_Contingencia", "Motivo Contingência", vx::FieldType::String, 100});
    form.edit({"NFe_Identificador_Certificado", "Certificado Digital", vx::FieldType::String, 100});
    auto versao = form.row();
    versao.edit({"NFe_Versao", "NF-e Versao", vx::FieldType::String, 10});
    versao.yesNo({"Validar_Equipamento_e_Usuario", "Validar Equipamento e Usuario", vx::FieldType::FixedString, 1});
    form.stretch();
    Habilitar_Controles(false);

    // A new record must carry the company that the query below filters on, otherwise it would not
    // be found the next time the window opens.
    cdsPG_Parametro.onNewRecord = [](vx::ClientDataSet &ds) {
        ds.fieldByName(QStringLiteral("ID_Empresa"))->setAsInteger(frmMain->Empresa_Atual);
    };
    // This handler calls the base behaviour explicitly and first, so the contingency rule and the
    // button states are applied after it and have the last word.
    Ds_padrao.onDataChange = [this](vx::Field *f) {
        Ds_padraoDataChange(f);
        Contingencia_Alterada(f);
        Atualizar_Botoes();
    };
    Tabela_Padrao().setColumnLabels({{"ID_Produto_ICMS_Devido_Ret_Benef", "Produto ICMS Devido Retorno Beneficiamento"}});
    // Opened once the handlers are in place, so that they already serve the first record loaded.
    Abrir_Cadastro("Geral", "dspPG_Parametro",
                   QStringLiteral("Select *  From PG_Parametro  Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual));
}

// The base class shows the form first. The move to the record needs an open table, while the
// buttons are set in either case.
void TfrmPG_Parametro::FormShow()
{
    TfrmPadraoCadastro::FormShow();
    if (cdsPG_Parametro.active())
        cdsPG_Parametro.first();
    Atualizar_Botoes();
}

// "Incluir" only while the company has no parameters; "Excluir" never.
void TfrmPG_Parametro::Atualizar_Botoes()
{
    // A closed table disables it too: only an open, empty table outside edit mode lets a record be
    // created.
    btnIncluir->setEnabled(!Editando() && cdsPG_Parametro.active() && cdsPG_Parametro.isEmpty());
    btnExcluir->setEnabled(false);
}

// The button rules are applied again after the base class has handled the switch, so they prevail
// over what it sets.
void TfrmPG_Parametro::Navegar(bool Yesno)
{
    TfrmPadraoCadastro::Navegar(Yesno);
    Atualizar_Botoes();
}

// Switches the three lookups and the contingency choice. The reason edit is not in the list,
// because it follows the contingency flag instead.
void TfrmPG_Parametro::Habilitar_Controles(bool Ativar)
{
    for (QWidget *w : std::initializer_list<QWidget *>{dblkpID_RespSist_Suporte, dblkpID_RespSist_Desenv, dblkpID_RespSist_Diretoria,
                                                       dbcbEmissao_de_NFe_em_Contingencia})
        w->setEnabled(Ativar);
}

// The reason only while in contingency; choosing "Sim" stamps the start with today.
void TfrmPG_Parametro::Contingencia_Alterada(vx::Field *Campo)
{
    if (!cdsPG_Parametro.active())
        return;
    const vx::Field *flag = cdsPG_Parametro.fieldByName(QStringLiteral("Emissao_de_NFe_em_Contingencia"));
    // Any value other than "S", an empty one included, counts as not in contingency.
    const bool sim = flag->asString() == QLatin1String("S");
    // Stamps only when the flag itself changed during an edit. Without the test on Campo, loading
    // the record or editing another field would overwrite the stored start. The time is midnight:
    // choosing "Sim" at 14:30 stores that day at 00:00.
    if (Campo == flag && sim && Editando())
        cdsPG_Parametro.fieldByName(QStringLiteral("Data_e_Hora_Inicio_Contingencia"))->setAsDateTime(vx::today().startOfDay());
    dbedtJustificativa_Contingencia->setEnabled(sim);
}

void TfrmPG_Parametro::btnIncluirClick()
{
    // The method can also be called without a click, so the button's state is checked again; this
    // is what keeps a second record from being started.
    if (!btnIncluir->isEnabled())
        return;
    TfrmPadraoCadastro::btnIncluirClick();
    // Enabled before the focus is set, since Qt does not give the focus to a disabled widget.
    Habilitar_Controles(true);
    dblkpID_RespSist_Suporte->setFocus();
}

void TfrmPG_Parametro::btnAlterarClick()
{
    TfrmPadraoCadastro::btnAlterarClick();
    Habilitar_Controles(true);
    dblkpID_RespSist_Suporte->setFocus();
}

// Deliberately empty: even a direct call does not reach the base class's delete.
void TfrmPG_Parametro::btnExcluirClick() {}

void TfrmPG_Parametro::btnconfirmarClick()
{
    // Leaving the current control lets it hand over what was typed before the record is saved.
    focusNextChild();
    TfrmPadraoCadastro::btnconfirmarClick();
    // After a failed save the inputs stay enabled, so the user can correct the values and confirm
    // again.
    if (Atualizacao_OK)
        Habilitar_Controles(false);
    Atualizar_Botoes();
}

// The base class drops the changes first; then the inputs are locked and the insert button is
// worked out again, as a cancelled insert leaves the table empty.
void TfrmPG_Parametro::btnCancelarClick()
{
    TfrmPadraoCadastro::btnCancelarClick();
    Habilitar_Controles(false);
    Atualizar_Botoes();
}

void registerWindows_UfrmPG_Parametro()
{
    vx::registerWindow<TfrmPG_Parametro>(QStringLiteral("TfrmPG_Parametro"));
}
