/*
 * Prints the stock of one day as summed rows taken from the data warehouse. The print handler
 * builds the select, runs it through the window's own dataset, and lends the result to the report
 * by a cloned cursor. An empty date or an empty result leaves the window open for another try; a
 * finished preview closes it. The company check box decides both the company filter and the
 * heading, so the two have to be read from the same state.
 */
#include "client/accounting/UfrmCT_Registro_Inventario.h"

#include "client/accounting/Periodo_Contabil.h"
#include "client/accounting/UrptCT_Registro_Inventario.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QCheckBox>
#include <QPushButton>

TfrmCT_Registro_Inventario::TfrmCT_Registro_Inventario(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCT_Registro_Inventario"));
    setWindowTitle(QStringLiteral("Registro de Inventário"));
    // The provider is bound once here; the select itself is set on each print, since it depends on
    // the date.
    cdsRegistro_Inventario.bind(frmMain->Conexao(), QStringLiteral("SCE"), QStringLiteral("dspCE_Lote"));

    vx::FormBuilder form(this);
    auto linha = form.row();
    edtData_Estoque = linha.field(QStringLiteral("Data do Estoque"), QStringLiteral("edtData_Estoque"), new vx::DBDateEdit());
    linha.stretch();
    cbTodas_as_Filiais = Montar_Todas_as_Filiais(form);
    cbTodas_as_Filiais->setText(QStringLiteral("&Todas as Filiais"));
    // Ticked and then disabled, so the user cannot leave the group-wide scope. Code that reads the
    // box still handles both states.
    cbTodas_as_Filiais->setChecked(true);
    cbTodas_as_Filiais->setEnabled(false);
    auto botoes = form.row();
    botoes.stretch();
    btnImprimir = botoes.button(QStringLiteral("btnImprimir"), QStringLiteral("&Imprimir"), [this] { vx::guarded([this] { btnImprimirClick(); }); });
    btnImprimir->setIcon(QIcon::fromTheme(QStringLiteral("document-print")));
    btnImprimir->setToolTip(QStringLiteral("Imprimir o Registro de Inventário"));
}

// The thickness is grouped as stored and printed with a missing one read as 0: lots without a
// thickness stay on their own line.
QString TfrmCT_Registro_Inventario::Sentenca_Registro_Inventario() const
{
    // Either form fits inside "In (...)": a sub-select of the companies sharing the current
    // company's group, or just the current number. If company 3 belongs to group 1, the sub-select
    // returns every company of group 1. Tables carry their database name because the select spans
    // two databases.
    const QString empresas = cbTodas_as_Filiais->isChecked()
                                 ? QStringLiteral("Select E.ID_Empresa  From Vandrelux.dbo.PG_Empresa E  Where E.ID_Empresa_Grupo ="
                                                  " (Select G.ID_Empresa_Grupo  From Vandrelux.dbo.PG_Empresa G  Where G.ID_Empresa = %1)")
                                       .arg(vx::sqlNumber(frmMain->Empresa_Atual))
                                 : vx::sqlNumber(frmMain->Empresa_Atual);
    // A lot is matched by company, series and number together, and one missing from CE_Lote drops
    // out of the totals. A product without a fiscal classification stays, thanks to the outer
    // join. Two lots alike in every grouped column, with balances 120 and 80, give one row of 200.
    // The day is sent without separators, 31 December 2023 as '20231231', which SQL Server reads
    // alike under any date format setting.
    return QStringLiteral(
               "Select A.Data_do_Estoque, A.Nome_Fantasia_Empresa, A.Proprietario_do_Lote, A.Descricao_Tipo_Produto,"
               " IsNull(C.Espessura, 0) as Espessura_Produto, D.Classificacao_Fiscal,"
               " Sum(A.Saldo_Atual_Lote) as Saldo_Atual, Sum(A.Valor_Atual_Lote) as Valor_Atual,"
               " Sum(A.Valor_Atual_Lote_sem_PIS_COFINS) as Valor_Atual_sem_PIS_COFINS"
               "  From Vandrelux_DW.dbo.DW_Estoque A"
               "  Inner Join Vandrelux.dbo.CE_Lote B On B.ID_Empresa = A.ID_Empresa and B.Serie_Lote = A.Serie_Lote and B.ID_Lote = A.ID_Lote"
               "  Inner Join Vandrelux.dbo.CE_Produto C On C.ID_Produto = B.ID_Produto"
               "  Left Outer Join Vandrelux.dbo.PG_Classificacao_Fiscal D On D.Codigo_Classificacao_Fiscal = C.Codigo_Classif_Fiscal"
               "  Where A.Data_do_Estoque = %1    and A.ID_Empresa In (%2)"
               "  Group By A.Data_do_Estoque, A.Nome_Fantasia_Empresa, A.Proprietario_do_Lote, A.Descricao_Tipo_Produto, C.Espessura,"
               " D.Classificacao_Fiscal"
               "  Order By A.Data_do_Estoque, A.Nome_Fantasia_Empresa, A.Proprietario_do_Lote, A.Descricao_Tipo_Produto, C.Espessura,"
               " D.Classificacao_Fiscal")
        .arg(vx::sqlText(vx::formatDateTime(QStringLiteral("yyyymmdd"), edtData_Estoque->date())), empresas);
}

void TfrmCT_Registro_Inventario::btnImprimirClick()
{
    if (edtData_Estoque->isEmpty()) {
        vx::information(QStringLiteral("Obrigatório informar a Data do Estoque"));
        return;
    }
    Nome_Empresa = cbTodas_as_Filiais->isChecked() ? QStringLiteral("Vandrelux - Todas Filiais") : frmMain->Nome_Empresa_Atual;
    {
        // The wait message lives only in this block, so it is gone before the empty-result message
        // or the preview appears.
        Mensagem_Aguarde aguarde;
        // Closing first makes a second print run the new select instead of keeping the rows of the
        // previous day.
        cdsRegistro_Inventario.close();
        cdsRegistro_Inventario.setCommandText(Sentenca_Registro_Inventario());
        cdsRegistro_Inventario.open();
    }
    if (cdsRegistro_Inventario.isEmpty()) {
        vx::information(QStringLiteral("Não foram encontrados registros a serem impressos no período selecionado"));
        return;
    }
    {
        // The report works on the rows already read, through its own cursor. The block destroys it
        // before accept() closes the window that is its parent and owns the dataset.
        TrptCT_Registro_Inventario relatorio(this);
        relatorio.Nome_Empresa_Selecionada = Nome_Empresa;
        relatorio.cdsRegistro_Inventario.cloneCursor(cdsRegistro_Inventario);
        relatorio.Visualizar();
    }
    accept();
}

// Registers the class under the name by which it can be opened; renaming the text breaks callers
// that open it by name.
void registerWindows_UfrmCT_Registro_Inventario()
{
    vx::registerWindow<TfrmCT_Registro_Inventario>(QStringLiteral("TfrmCT_Registro_Inventario"));
}
