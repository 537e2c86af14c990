/*
 * Builds the journal window and turns its choices into one printed report. The constructor takes
 * both period lookups from Montar_Periodo_Contabil and adds the date editors and the button. A
 * click passes through a chain of refusals, each leaving early, and only then opens TrptCT_Diario.
 * The company is read from frmMain at the click, so the window keeps no copy of it.
 */
#include "client/accounting/UfrmCT_Diario.h"

#include "client/accounting/Periodo_Contabil.h"
#include "client/accounting/UrptCT_Diario.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/Verificacoes.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QPushButton>

TfrmCT_Diario::TfrmCT_Diario(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCT_Diario"));
    setWindowTitle(QStringLiteral("Diário Geral"));
    vx::FormBuilder form(this);
    const Periodo_Contabil periodo = Montar_Periodo_Contabil(form, cdsCT_Ano, cdsCT_Ano_Mes);
    dblkpAno = periodo.Ano;
    dblkpMes = periodo.Mes;
    auto datas = form.row();
    edtData_Inicial = datas.field(QStringLiteral("Data Inicial"), QStringLiteral("edtData_Inicial"), new vx::DBDateEdit());
    edtData_Final = datas.field(QStringLiteral("Data Final"), QStringLiteral("edtData_Final"), new vx::DBDateEdit());
    datas.stretch();
    auto botoes = form.row();
    botoes.stretch();
    btnImprimir = botoes.button(QStringLiteral("btnImprimir"), QStringLiteral("Imprimir"), [this] { btnImprimirClick(); });
    btnImprimir->setDefault(true);
}

// The chosen year lists its months, the first one chosen.
void TfrmCT_Diario::dblkpAnoChange()
{
    Escolher_Primeiro_Mes_do_Ano(cdsCT_Ano_Mes, *dblkpAno, *dblkpMes);
}

void TfrmCT_Diario::btnImprimirClick()
{
    // A cleared year or month leaves no period to print, as missing dates do.
    if (edtData_Inicial->isEmpty() || edtData_Final->isEmpty() || dblkpAno->isEmptyValue() || dblkpMes->isEmptyValue()) {
        vx::information(QStringLiteral("Obrigatório Informar o Período a ser Impresso"));
        return;
    }
    // A false answer ends the click here without a message from this method.
    if (!Anos_das_Datas_Disponiveis(edtData_Inicial, edtData_Final))
        return;
    const int ano = dblkpAno->keyValue().toInt(), mes = dblkpMes->keyValue().toInt();
    const QString saldos = Select_Generico_Valor_SCT(
        QStringLiteral("Select Count(*)  From CT_Ano_Mes_Saldo  Where ID_Empresa = %1    and Ano = %2    and Mes = %3")
            .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(ano), vx::sqlNumber(mes)));
    // toLongLong gives 0 for text that is no number, so an empty answer is refused just as a count
    // of 0 is.
    if (saldos.trimmed().toLongLong() <= 0) {
        vx::information(QStringLiteral("Totalização Mensal não efetuada para as Empresas selecionadas!"));
        return;
    }
    TrptCT_Diario relatorio(this);
    relatorio.Periodo_Inicial = edtData_Inicial->date();
    relatorio.Periodo_Final = edtData_Final->date();
    relatorio.Chave_Agrupamento.clear();
    // The report's two dates must be set before this line, because the statement is built from
    // them; the year and month restrict it further to the month whose totals were just checked.
    relatorio.Abrir(Sentenca_Diario(frmMain->Empresa_Atual, ano, mes, relatorio.Periodo_Inicial, relatorio.Periodo_Final));
    relatorio.Visualizar();
}

void registerWindows_UfrmCT_Diario()
{
    vx::registerWindow<TfrmCT_Diario>(QStringLiteral("TfrmCT_Diario"));
}
