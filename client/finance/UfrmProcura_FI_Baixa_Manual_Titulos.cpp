/*
 * Builds the Select that finds finalised movements in FI_Movimento, leaving the running of it to
 * the caller. One protected constructor lays out the form for a given list of movement types, and
 * the two public windows differ in that list, in their names and in their titles. Pressing the
 * button checks that some criterion is filled, composes the sentence and accepts the dialog.
 * Accepting leads to done(), which copies the sentence into a dynamic property, so the sentence
 * has to be stored before accept() is called.
 */
#include "client/finance/UfrmProcura_FI_Baixa_Manual_Titulos.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"

#include "domain/Codes.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldWidth.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>

TfrmProcura_FI_Baixa_Manual_Titulos::TfrmProcura_FI_Baixa_Manual_Titulos(QWidget *owner)
    : TfrmProcura_FI_Baixa_Manual_Titulos(owner, QStringLiteral("frmProcura_FI_Baixa_Manual_Titulos"), QStringLiteral("Procura Baixa Manual de Títulos"),
                                          {vx::domain::Tipo_Movimento::Baixa_Manual, vx::domain::Tipo_Movimento::Baixa_Eletronica})
{
}

// The parameter has the same name as the member. In the initialiser list the member is filled by
// moving from the parameter, and inside this body the bare name would mean the emptied parameter,
// so read the list only from other methods.
TfrmProcura_FI_Baixa_Manual_Titulos::TfrmProcura_FI_Baixa_Manual_Titulos(QWidget *owner, const QString &Nome, const QString &Titulo,
                                                                         QList<int> Tipos_de_Movimento)
    : QDialog(owner), Tipos_de_Movimento(std::move(Tipos_de_Movimento))
{
    setObjectName(Nome);
    setWindowTitle(Titulo);
    // The status list is opened before the combo is bound to it. The data set is a member because
    // the combo receives its address.
    Abrir_Tabela(cdsFI_Status_Movimento, QStringLiteral("SFI"), QStringLiteral("dspFI_Status_Movimento"),
                 QStringLiteral("Select *  From FI_Status_Movimento"));
    vx::FormBuilder form(this);
    auto l1 = form.row();
    edtMovimento = l1.field<QLineEdit>(QStringLiteral("Movimento:"), QStringLiteral("edtMovimento"));
    // The upper limit is the largest 32-bit signed integer, which has ten digits and so fits the
    // width of 10 set next.
    edtMovimento->setValidator(new QIntValidator(0, 2147483647, edtMovimento));
    vx::fixWidthToDigits(edtMovimento, 10, 16);
    rxdblkStatus_Movimento = l1.field(QStringLiteral("Status Movimento"), QStringLiteral("rxdblkStatus_Movimento"), new vx::DBLookupComboBox);
    rxdblkStatus_Movimento->setListSource(&cdsFI_Status_Movimento);
    rxdblkStatus_Movimento->setLookupField(QStringLiteral("ID_Status_Movimento"));
    rxdblkStatus_Movimento->setLookupDisplay(QStringLiteral("Descr_Status_Movimento"));
    l1.stretch();
    edtObservacao = form.field<QLineEdit>(QStringLiteral("Observação:"), QStringLiteral("edtObservacao"));
    edtObservacao->setMaxLength(100);
    // The pointers come in by reference, so the lambda fills the dialog's own members. For
    // Data_Inclusao it creates the group gbData_Inclusao with edtData_Inclusao_Inicial and
    // edtData_Inclusao_Final.
    const auto periodo = [&](const QString &titulo, const QString &nome, vx::DBDateEdit *&de, vx::DBDateEdit *&ate) {
        auto g = form.group(QStringLiteral("gb") + nome, titulo).row();
        de = g.field(QStringLiteral("De"), QStringLiteral("edt") + nome + QStringLiteral("_Inicial"), new vx::DBDateEdit);
        ate = g.field(QStringLiteral("até"), QStringLiteral("edt") + nome + QStringLiteral("_Final"), new vx::DBDateEdit);
        g.stretch();
    };
    periodo(QStringLiteral("Data da Inclusão"), QStringLiteral("Data_Inclusao"), edtData_Inclusao_Inicial, edtData_Inclusao_Final);
    periodo(QStringLiteral("Data do Movimento"), QStringLiteral("Data_Movimento"), edtData_Movimento_Inicial, edtData_Movimento_Final);
    auto acoes = form.row();
    acoes.stretch();
    btnFiltrar = acoes.button(QStringLiteral("btnFiltrar"), QStringLiteral("Filtrar"), [this] { btnFiltrarClick(); });
    btnFiltrar->setDefault(true);
}

void TfrmProcura_FI_Baixa_Manual_Titulos::btnFiltrarClick()
{
    const vx::Value status = rxdblkStatus_Movimento->keyValue();
    const QString movimento = edtMovimento->text().trimmed();
    const QString observacao = edtObservacao->text().trimmed();
    const vx::DBDateEdit *const datas[] = {edtData_Inclusao_Inicial, edtData_Inclusao_Final, edtData_Movimento_Inicial, edtData_Movimento_Final};
    // A single filled bound out of the four is enough to count as a criterion.
    bool algumaData = false;
    for (const vx::DBDateEdit *d : datas)
        algumaData = algumaData || !d->isEmpty();
    // Cleared before the check, so a refused search cannot leave an earlier sentence behind.
    Sentenca_SQL_Filtro.clear();
    if (movimento.isEmpty() && status.isNull() && observacao.isEmpty() && !algumaData) {
        vx::information(QStringLiteral("É necessário informar algum critério de seleção!!!"));
        return;
    }
    // The list must not be empty, or the condition would read "in ()", which is not valid SQL.
    // Both public constructors pass at least one type.
    QStringList tipos;
    for (int tipo : std::as_const(Tipos_de_Movimento))
        tipos << vx::sqlNumber(tipo);
    // The exclusion of Nao_Finalizado holds whatever status is chosen below, because the
    // conditions are all joined by "and".
    QString s = QStringLiteral("Select *  From FI_Movimento  Where ID_Empresa = %1    and ID_Tipo_Movimento in (%2)    and ID_Status_Movimento <> %3")
                    .arg(vx::sqlNumber(frmMain->Empresa_Atual), tipos.join(QStringLiteral(", ")),
                         vx::sqlNumber(vx::domain::Status_Movimento::Nao_Finalizado));
    if (!movimento.isEmpty())
        s += QStringLiteral("    and ID_Movimento = ") + vx::sqlNumber(movimento.toLongLong());
    if (!status.isNull())
        s += QStringLiteral("    and ID_Status_Movimento = ") + vx::sqlNumber(status.toInt());
    // The percent signs on both sides find the text anywhere in the remark: "juros" is searched as
    // %juros%.
    if (!observacao.isEmpty())
        s += QStringLiteral("    and Observacao Like ") + vx::sqlText(QLatin1Char('%') + observacao + QLatin1Char('%'));
    // Each bound works alone. With 5 March 2024 in both fields the limits are 20240305 and
    // 20240305 23:59:59, so the whole last day is included.
    const auto periodo = [&](const char *coluna, const vx::DBDateEdit *de, const vx::DBDateEdit *ate) {
        const QString c = QString::fromLatin1(coluna);
        if (!de->isEmpty())
            s += QStringLiteral("    and %1 >= %2").arg(c, vx::sqlText(de->date().toString(QStringLiteral("yyyyMMdd"))));
        if (!ate->isEmpty())
            s += QStringLiteral("    and %1 <= %2").arg(c, vx::sqlText(ate->date().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(" 23:59:59")));
    };
    periodo("Data_Inclusao", edtData_Inclusao_Inicial, edtData_Inclusao_Final);
    periodo("Data_do_Movimento", edtData_Movimento_Inicial, edtData_Movimento_Final);
    Sentenca_SQL_Filtro = s;
    accept();
}

// Both accept() and reject() end here. The property is set first because QDialog::done closes the
// dialog and emits its signals, after which a caller may read it. A cancel publishes whatever the
// field holds, which is empty in a new dialog.
void TfrmProcura_FI_Baixa_Manual_Titulos::done(int result)
{
    setProperty("Sentenca_SQL_Filtro", Sentenca_SQL_Filtro);
    QDialog::done(result);
}

TfrmProcura_FI_Baixa_Tesouraria::TfrmProcura_FI_Baixa_Tesouraria(QWidget *owner)
    : TfrmProcura_FI_Baixa_Manual_Titulos(owner, QStringLiteral("frmProcura_FI_Baixa_Tesouraria"), QStringLiteral("Procura Baixa Tesouraria"),
                                          {vx::domain::Tipo_Movimento::Tesouraria})
{
    // The base constructor has already created the combo under its own object name, so the
    // renaming can only happen here.
    rxdblkStatus_Movimento->setObjectName(QStringLiteral("rxdblFI_Status_Movimento"));
}

void registerWindows_UfrmProcura_FI_Baixa_Manual_Titulos()
{
    vx::registerWindow<TfrmProcura_FI_Baixa_Manual_Titulos>(QStringLiteral("TfrmProcura_FI_Baixa_Manual_Titulos"));
    vx::registerWindow<TfrmProcura_FI_Baixa_Tesouraria>(QStringLiteral("TfrmProcura_FI_Baixa_Tesouraria"));
}
