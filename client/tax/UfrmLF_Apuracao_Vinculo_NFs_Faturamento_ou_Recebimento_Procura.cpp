/*
 * Lets the user pick one invoice when a number alone may match several series. The caller sets the
 * company and number before showing the dialog; each real show clears the previous choice and runs
 * the query, and a double click copies the row into the output members and accepts. Since the
 * query runs on show and not in the constructor, the inputs can be set after construction.
 */
#include "client/tax/UfrmLF_Apuracao_Vinculo_NFs_Faturamento_ou_Recebimento_Procura.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"

#include <QShowEvent>

TfrmLF_Apuracao_Vinculo_NFs_Faturamento_ou_Recebimento_Procura::TfrmLF_Apuracao_Vinculo_NFs_Faturamento_ou_Recebimento_Procura(QWidget *owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("frmLF_Apuracao_Vinculo_NFs_Faturamento_ou_Recebimento_Procura"));
    setWindowTitle(QStringLiteral("Procura NFs Faturamento"));
    resize(640, 300);
    using FT = vx::FieldType;
    // The series is hidden in the grid but still declared, because the double click reads it to
    // tell apart rows with the same number.
    vx::declareFields(cdsFA_Nota_Fiscal, {{"ID_Serie", "Série", FT::Integer, 0, vx::Hidden},
                                          {"ID_Nota_Fiscal", "Nota Fiscal", FT::Integer},
                                          {"Data_Emissao_NF_Fat", "Data Emissão", FT::DateTime},
                                          {"Razao_Social", "Terceiro", FT::String},
                                          {"Valor_Total_NF_Fat", "Valor NF", FT::BCD, 18}});
    cdsFA_Nota_Fiscal.fieldByName(QStringLiteral("Data_Emissao_NF_Fat"))->setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    cdsFA_Nota_Fiscal.fieldByName(QStringLiteral("Valor_Total_NF_Fat"))->setDisplayFormat(QStringLiteral("###,###,##0.00"));
    cdsFA_Nota_Fiscal.bind(frmMain->Conexao(), QStringLiteral("SFA"), QStringLiteral("dspFA_Nota_Fiscal"));
    dsFA_Nota_Fiscal.setDataSet(&cdsFA_Nota_Fiscal);
    // Together with the read-only grid below, this keeps the list purely for choosing: typing on a
    // row doesn't put the dataset into edit mode.
    dsFA_Nota_Fiscal.setAutoEdit(false);

    vx::FormBuilder form(this);
    dbgFA_Nota_Fiscal = form.add(QStringLiteral("dbgFA_Nota_Fiscal"), new vx::DBGrid(&dsFA_Nota_Fiscal), windowTitle());
    dbgFA_Nota_Fiscal->setReadOnly(true);
    dbgFA_Nota_Fiscal->onDoubleClick = [this] { dbgFA_Nota_FiscalDblClick(); };
}

void TfrmLF_Apuracao_Vinculo_NFs_Faturamento_ou_Recebimento_Procura::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Skipping them keeps the choice and the list as they were.
    if (event->spontaneous())
        return;
    // Only the two keys are reset, so the date, name and value may still belong to an earlier
    // choice; read them only when the number is above 0.
    ID_Serie_Nota_Fiscal_Selecionada = 0;
    ID_Nota_Fiscal_Selecionada = 0;
    const qint64 empresa = ID_Empresa > 0 ? ID_Empresa : frmMain->Empresa_Atual;
    // The join keeps only invoices whose third party exists in PG_Terceiro, as the name shown
    // comes from there.
    Reabrir_Tabela(cdsFA_Nota_Fiscal, QStringLiteral("Select A.ID_Serie, A.ID_Nota_Fiscal, A.Data_Emissao_NF_Fat,        A.Valor_Total_NF_Fat, "
                                                     "B.Razao_Social  From FA_Nota_Fiscal A, PG_Terceiro B  Where B.ID_Terceiro = A.ID_Terceiro"
                                                     "    and A.ID_Empresa = ")
                                          + vx::sqlNumber(empresa) + QStringLiteral("   and A.ID_Nota_Fiscal = ")
                                          + vx::sqlNumber(ID_Nota_Fiscal_Informada));
}

void TfrmLF_Apuracao_Vinculo_NFs_Faturamento_ou_Recebimento_Procura::dbgFA_Nota_FiscalDblClick()
{
    // An empty list has no row to choose: the caller keeps its invoice.
    if (!cdsFA_Nota_Fiscal.active() || cdsFA_Nota_Fiscal.isEmpty())
        return;
    const auto campo = [this](const char *nome) { return cdsFA_Nota_Fiscal.fieldByName(QString::fromLatin1(nome)); };
    // The values are copied out before closing, so the caller doesn't need the dataset's current
    // row.
    ID_Serie_Nota_Fiscal_Selecionada = campo("ID_Serie")->asInteger();
    ID_Nota_Fiscal_Selecionada = campo("ID_Nota_Fiscal")->asInteger();
    Data_Emissao_NF_Fat_Selecionada = campo("Data_Emissao_NF_Fat")->asDateTime();
    Razao_Social_Terceiro_Selecionado = campo("Razao_Social")->asString().trimmed();
    Valor_Total_Faturamento = campo("Valor_Total_NF_Fat")->asFloat();
    accept();
}
