/*
 * Collects search criteria for financial accounts and turns them into a select, which it hands
 * back as text without running it. FormShow takes the caller's two flags and loads the account
 * groups; the bank and accounting account codes have their descriptions looked up as they are
 * entered or picked. Filtering validates the criteria, composes the select in Sentenca_Filtro and
 * accepts the dialog. The result leaves through done, which publishes it as the property
 * sSQL_Filtro for the caller to read.
 */
#include "client/finance/UfrmProcuraFI_Conta.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Procura_Conta_Contabil.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>

namespace {

// Up to seven digits, as the bank number and the accounting account are typed here.
void sete_digitos(QLineEdit *edit)
{
    // The pattern also accepts an empty box, since each of these criteria is optional. The edit is
    // the validator's parent and frees it.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,7}")), edit));
}

} // namespace

TfrmProcuraFI_Conta::TfrmProcuraFI_Conta(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmProcuraFI_Conta"));
    setWindowTitle(QStringLiteral("Procura Contas"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(560, 240);
    // Declared without a bind, because FormShow names the server and the provider when it opens
    // the table.
    vx::declareFields(cdsFI_Conta_Grupo, {{"ID_Conta_Grupo", "Código", vx::FieldType::Integer},
                                          {"Descr_Conta_Grupo", "Descrição", vx::FieldType::String, 50},
                                          {"Permite_Criacao_de_Bordero", "Permite Borderô?", vx::FieldType::String, 1}});
    vx::FormBuilder form(this);
    auto banco = form.row();
    mskNumero_Banco = banco.field<QLineEdit>(QStringLiteral("Banco"), QStringLiteral("mskNumero_Banco"));
    sete_digitos(mskNumero_Banco);
    btnProcura_Bancos = banco.button(QStringLiteral("btnProcura_Bancos"), QStringLiteral("..."), [this] { btnProcura_BancosClick(); });
    edtRazao = banco.field<QLineEdit>(QStringLiteral("Razão Social"), QStringLiteral("edtRazao"));
    // Filled by the lookup alone; the typed number beside it is the criterion.
    edtRazao->setReadOnly(true);
    cboFI_Conta_Grupo = form.field<QComboBox>(QStringLiteral("Grupo da Conta"), QStringLiteral("cboFI_Conta_Grupo"));
    auto contabil = form.row();
    mskID_Conta_Contabil = contabil.field<QLineEdit>(QStringLiteral("Conta Contábil"), QStringLiteral("mskID_Conta_Contabil"));
    sete_digitos(mskID_Conta_Contabil);
    btnProcura_CT_Plano_Contabil =
        contabil.button(QStringLiteral("btnProcura_CT_Plano_Contabil"), QStringLiteral("..."), [this] { btnProcura_CT_Plano_ContabilClick(); });
    edtID_Conta_Contabil = contabil.add(QStringLiteral("edtID_Conta_Contabil"), new QLineEdit);
    edtID_Conta_Contabil->setReadOnly(true);
    edtDescr_Conta = form.field<QLineEdit>(QStringLiteral("Descrição da Conta"), QStringLiteral("edtDescr_Conta"));
    edtDescr_Conta->setMaxLength(50);
    auto acoes = form.row();
    acoes.stretch();
    btnFiltrar = acoes.button(QStringLiteral("btnFiltrar"), QStringLiteral("&Filtrar"), [this] { btnFiltrarClick(); });
    // editingFinished comes with Enter or when the box loses the focus, so the lookup waits for
    // the whole code instead of running at each digit. Both boxes share the handler because one
    // lookup brings both descriptions.
    for (QLineEdit *mascara : {mskNumero_Banco, mskID_Conta_Contabil})
        connect(mascara, &QLineEdit::editingFinished, this, [this, mascara] {
            if (!mascara->text().trimmed().isEmpty())
                vx::guarded([this] { Carregar_Descricoes_Banco_e_Conta_Contabil(); });
        });
}

void TfrmProcuraFI_Conta::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        vx::guarded([this] { FormShow(); });
}

void TfrmProcuraFI_Conta::FormShow()
{
    // The flags are taken before the table is opened, since Grupo_Criacao_Bordero decides which
    // groups are loaded.
    vx::takeProperty(this, "Grupo_Criacao_Bordero", Grupo_Criacao_Bordero);
    vx::takeProperty(this, "Buscar_Informacoes_Grupo_de_Conta", Buscar_Informacoes_Grupo_de_Conta);
    Abrir_Tabela(cdsFI_Conta_Grupo, QStringLiteral("SFI"), QStringLiteral("dspFI_Conta_Grupo"),
                 Grupo_Criacao_Bordero ? QStringLiteral("Select * From FI_Conta_Grupo Where Permite_Criacao_de_Bordero = 'S' Order By Descr_Conta_Grupo")
                                       : QStringLiteral("Select * From FI_Conta_Grupo Order By Descr_Conta_Grupo"));
    // Cleared first, so that showing the window again does not repeat the groups.
    cboFI_Conta_Grupo->clear();
    // The blank entry carries id 0, meaning no group chosen; Validar_Opcoes_de_Pesquisa and
    // Sentenca_Filtro both treat an id that is not positive as no criterion.
    cboFI_Conta_Grupo->addItem(QString(), 0);
    for (cdsFI_Conta_Grupo.first(); !cdsFI_Conta_Grupo.eof(); cdsFI_Conta_Grupo.next())
        cboFI_Conta_Grupo->addItem(cdsFI_Conta_Grupo.fieldByName(QStringLiteral("Descr_Conta_Grupo"))->asString().trimmed(),
                                   int(cdsFI_Conta_Grupo.fieldByName(QStringLiteral("ID_Conta_Grupo"))->asInteger()));
    edtDescr_Conta->setFocus();
}

void TfrmProcuraFI_Conta::Carregar_Descricoes_Banco_e_Conta_Contabil()
{
    const QString banco = mskNumero_Banco->text().trimmed();
    // Two scalar subselects in one select without a From: a code that is not found gives null in
    // its own column and does not suppress the other. An empty bank box is sent as 0, because
    // nothing after the equals sign would be invalid SQL. The accounting account is compared as
    // text and is looked up within the current company.
    const QStringList linha = Select_Generico_Linha_SFI(
        QStringLiteral("Select (Select Razao_Social_Banco From FI_Banco Where Numero_Registro_Banco = %1),"
                       " (Select Descricao_Conta_Contabil From CT_Plano_Conta Where ID_Empresa = %2 and ID_Conta_Contabil = %3)")
            .arg(banco.isEmpty() ? QStringLiteral("0") : vx::sqlNumber(banco.toLongLong()), vx::sqlNumber(frmMain->Empresa_Atual),
                 vx::sqlText(mskID_Conta_Contabil->text().trimmed())));
    if (linha.isEmpty())
        return;
    // value returns an empty string for a position that does not exist, so a short reply clears
    // the description instead of failing.
    edtRazao->setText(linha.value(0).trimmed());
    edtID_Conta_Contabil->setText(linha.value(1).trimmed());
}

void TfrmProcuraFI_Conta::btnProcura_BancosClick()
{
    // Stays 0 when the search window leaves no bank number in its property, since an absent
    // property converts to 0; the boxes then keep their content.
    int banco = 0;
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmProcura_Banco"), this, {},
                                        [&](QWidget &w) { banco = w.property("Numero_Registro_Banco").toInt(); });
    if (banco <= 0)
        return;
    // Setting the text by code does not emit editingFinished, so the lookup has to be called here.
    mskNumero_Banco->setText(QString::number(banco));
    Carregar_Descricoes_Banco_e_Conta_Contabil();
}

void TfrmProcuraFI_Conta::btnProcura_CT_Plano_ContabilClick()
{
    // The choice already brings its description, so no lookup is needed; an empty id means nothing
    // was chosen.
    const TConta_Contabil_Escolhida conta = Procurar_Conta_Contabil_Analitica(this);
    if (conta.ID_Conta_Contabil.isEmpty())
        return;
    mskID_Conta_Contabil->setText(conta.ID_Conta_Contabil);
    edtID_Conta_Contabil->setText(conta.Descricao_Conta_Contabil.trimmed());
}

bool TfrmProcuraFI_Conta::Validar_Opcoes_de_Pesquisa()
{
    // One filled criterion is enough. The caller's Grupo_Criacao_Bordero flag does not count as
    // one, so even a search for batch accounts needs something from the user.
    if (mskNumero_Banco->text().trimmed().isEmpty() && mskID_Conta_Contabil->text().trimmed().isEmpty()
        && cboFI_Conta_Grupo->currentData().toInt() <= 0 && edtDescr_Conta->text().trimmed().isEmpty()) {
        vx::information(QStringLiteral("Por favor escolher uma das Opções da Pesquisa !!!"));
        return false;
    }
    return true;
}

QString TfrmProcuraFI_Conta::Sentenca_Filtro() const
{
    // The group is always joined: the batch criterion reads it; its description is a column only
    // for the callers that hand the select to the account tree.
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    // Both forms end in a Where on the company, which is what allows the criteria below to be
    // appended with " and" in any combination.
    QString sql =
        Buscar_Informacoes_Grupo_de_Conta
            ? QStringLiteral("Select A.ID_Conta, A.ID_Empresa, A.ID_Conta_Grupo, A.Agencia, A.Agencia_Dig, A.Conta_Corrente, A.Conta_Corrente_Dig,"
                             " A.Permite_Saldo_Negativo, A.ID_Floating, A.ID_Conta_Contabil, A.Saldo_Atual, A.Numero_Registro_Banco, A.Descr_Conta,"
                             " A.ID_Conta_Credito, A.Bordero_Mensagem_01, A.Bordero_Mensagem_02, A.Bordero_Mensagem_03, A.Bordero_Mensagem_04,"
                             " A.Codigo_da_Empresa_no_Banco, B.Descr_Conta_Grupo"
                             "  From FI_Conta A Left Outer Join FI_Conta_Grupo B On B.ID_Conta_Grupo = A.ID_Conta_Grupo Where A.ID_Empresa = %1")
                  .arg(empresa)
            : QStringLiteral("Select A.ID_Conta, A.ID_Empresa, A.ID_Conta_Grupo, A.Agencia, A.Agencia_Dig, A.Conta_Corrente, A.Conta_Corrente_Dig,"
                             " A.Permite_Saldo_Negativo, A.ID_Floating, A.ID_Conta_Contabil, A.Saldo_Atual, A.Numero_Registro_Banco, A.Descr_Conta,"
                             " A.ID_Conta_Credito, A.Bordero_Mensagem_01, A.Bordero_Mensagem_02, A.Bordero_Mensagem_03, A.Bordero_Mensagem_04,"
                             " A.Codigo_da_Empresa_no_Banco"
                             "  From FI_Conta A Left Outer Join FI_Conta_Grupo B On B.ID_Conta_Grupo = A.ID_Conta_Grupo Where A.ID_Empresa = %1")
                  .arg(empresa);
    // The conversion drops leading zeros, so 012 is searched as 12. With just that criterion, the
    // text added is " and A.Numero_Registro_Banco = 12".
    if (const QString banco = mskNumero_Banco->text().trimmed(); !banco.isEmpty())
        sql += QStringLiteral(" and A.Numero_Registro_Banco = ") + vx::sqlNumber(banco.toLongLong());
    // Sent as text, unlike the bank, so leading zeros typed by the user are kept in the
    // comparison.
    if (const QString contabil = mskID_Conta_Contabil->text().trimmed(); !contabil.isEmpty())
        sql += QStringLiteral(" and A.ID_Conta_Contabil = ") + vx::sqlText(contabil);
    if (const int grupo = cboFI_Conta_Grupo->currentData().toInt(); grupo > 0)
        sql += QStringLiteral(" and A.ID_Conta_Grupo = ") + vx::sqlNumber(grupo);
    // Nothing is added around the result of padraoLike, so it has to supply the complete quoted
    // pattern.
    if (const QString descricao = edtDescr_Conta->text().trimmed(); !descricao.isEmpty())
        sql += QStringLiteral(" and A.Descr_Conta like ") + vx::padraoLike(descricao);
    // Testing a column of B drops accounts with no group, for which the outer join leaves that
    // column null. The second condition drops accounts that already have a batch in status 1.
    if (Grupo_Criacao_Bordero)
        sql += QStringLiteral(" and B.Permite_Criacao_de_Bordero = 'S'"
                              " and Not Exists (Select 1 From FI_Bordero X Where X.ID_Empresa = A.ID_Empresa and X.ID_Conta = A.ID_Conta"
                              " and X.ID_Status_Bordero = 1)");
    return sql + QStringLiteral(" Order By A.ID_Conta_Grupo, A.Descr_Conta");
}

void TfrmProcuraFI_Conta::btnFiltrarClick()
{
    if (!Validar_Opcoes_de_Pesquisa())
        return;
    // Stored before accept, because accept goes through done, which publishes the field.
    sSQL_Filtro = Sentenca_Filtro();
    accept();
}

void TfrmProcuraFI_Conta::done(int result)
{
    // Accepting and rejecting both pass through here, and the property is set before the dialog
    // finishes, so it is in place when the caller regains control. Without a successful filter the
    // field goes out as it stood.
    setProperty("sSQL_Filtro", sSQL_Filtro);
    QDialog::done(result);
}

void registerWindows_UfrmProcuraFI_Conta()
{
    // The registered text is the name by which callers open this search.
    vx::registerWindow<TfrmProcuraFI_Conta>(QStringLiteral("TfrmProcuraFI_Conta"));
}
