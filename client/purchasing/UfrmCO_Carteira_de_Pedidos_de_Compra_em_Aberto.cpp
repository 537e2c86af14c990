/*
 * Shows the quantities still to be received on purchase orders, summed by company, supplier,
 * product family and product, and prints them. The constructor only binds the dataset and builds
 * the grid; the select runs at the first showEvent, which first finds out whether the user is
 * limited to certain product groups. Printing reuses the rows already loaded through a cloned
 * cursor, so it runs no select of its own for them. The dataset is therefore shared by grid and
 * report and must be open before btnImprimirClick.
 */
#include "client/purchasing/UfrmCO_Carteira_de_Pedidos_de_Compra_em_Aberto.h"

#include "client/purchasing/UrptCO_Carteira_de_Pedidos_de_Compra_em_Aberto.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QPushButton>
#include <QShowEvent>

namespace Carteira_Compra {

// Passed to Verificar_Comportamento_Entidade before printing; a user who fails that check gets a
// message instead of the report.
constexpr int kComportamento_Imprimir = 155;

} // namespace Carteira_Compra

TfrmCO_Carteira_de_Pedidos_de_Compra_em_Aberto::TfrmCO_Carteira_de_Pedidos_de_Compra_em_Aberto(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCO_Carteira_de_Pedidos_de_Compra_em_Aberto"));
    setWindowTitle(QStringLiteral("Carteira de Pedidos de Compra em Aberto"));
    // Naming the flags replaces the default set, so the title bar gets no help, minimise or
    // maximise button. In Qt, changing the flags of a visible window hides it, so this belongs
    // here, before the first show.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    resize(852, 531);
    cdsCarteira_de_Pedidos_de_Compra_em_Aberto.bind(frmMain->Conexao(), QStringLiteral("SCO"), QStringLiteral("dspCO_Pedido"));
    dsCarteira_de_Pedidos_de_Compra_em_Aberto.setDataSet(&cdsCarteira_de_Pedidos_de_Compra_em_Aberto);

    vx::FormBuilder form(this);
    auto botoes = form.row();
    btnImprimir = botoes.button(QStringLiteral("btnImprimir"), QStringLiteral("Imprimir"), [this] { btnImprimirClick(); });
    botoes.stretch();
    dbgPedidos_de_Compra_em_Aberto = form.add(QStringLiteral("dbgPedidos_de_Compra_em_Aberto"),
                                              new vx::DBGrid(&dsCarteira_de_Pedidos_de_Compra_em_Aberto),
                                              QStringLiteral("Pedidos de Compra em Aberto"));
    // The rows are grouped sums with no single order item behind them, so an edit could not be
    // written back.
    dbgPedidos_de_Compra_em_Aberto->setReadOnly(true);
    dbgPedidos_de_Compra_em_Aberto->setColumns({
        {.fieldName = QStringLiteral("Empresa"), .title = QStringLiteral("Empresa"), .width = 137},
        {.fieldName = QStringLiteral("Fornecedor"), .title = QStringLiteral("Fornecedor"), .width = 154},
        {.fieldName = QStringLiteral("Familia"), .title = QStringLiteral("Família"), .width = 105},
        {.fieldName = QStringLiteral("Descricao_Produto"), .title = QStringLiteral("Descrição Produto"), .width = 219},
        {.fieldName = QStringLiteral("Qtde_Pendente"), .title = QStringLiteral("Qtde Pendente"), .width = 86,
         .displayFormat = QStringLiteral("####0.000")},
    });
    // Sorts the loaded rows by the clicked column without a new select; a title that has no field
    // is ignored.
    dbgPedidos_de_Compra_em_Aberto->onTitleClick = [this](vx::Field *campo) {
        if (campo)
            cdsCarteira_de_Pedidos_de_Compra_em_Aberto.setIndexFieldNames(campo->fieldName());
    };
}

// Restriction works on pairs of company and product group: a user with group 5 in company 1 does
// not see group 5 of company 2. There is no condition on the current company, so the list spans
// companies, which is why Empresa is a column. The condition's own %1 is filled in here, before
// the text goes into the %1 of the main select; 1 = 1 keeps that select valid when nothing is
// restricted.
QString TfrmCO_Carteira_de_Pedidos_de_Compra_em_Aberto::Sentenca_Carteira(int ID_Entidade, bool Restringir_Grupos)
{
    // Without product-group rows every pair counts.
    const QString restricao = Restringir_Grupos
                                  ? QStringLiteral("Exists (Select 1 From CA_Entidade_Empresa_Grupo_Produto R  Where R.ID_Entidade = %1"
                                                   "    and R.ID_Empresa = B.ID_Empresa    and R.ID_Grupo_Produto = TP.ID_Grupo_Produto)")
                                        .arg(vx::sqlNumber(ID_Entidade))
                                  : QStringLiteral("1 = 1");
    // IsNull counts a missing quantity as 0: an item of 100 with 30 received and one of 50 with
    // nothing received give 70 + 50 = 120. An item received beyond its order counts as negative
    // and lowers the sum. Grouping is by names, not ids, so suppliers with the same Nome_Fantasia
    // in one company share a row.
    return QStringLiteral(
               "Select E.Nome_Fantasia_Empresa as Empresa, T.Nome_Fantasia as Fornecedor, G.Descricao_Grupo_Produto as Familia,"
               " P.Descricao_Produto, Sum(IsNull(A.Quantidade_Pedido, 0) - IsNull(A.Qtde_Recebida_Pedido, 0)) as Qtde_Pendente"
               " From CO_Pedido_Item A"
               " Inner Join CO_Pedido B On B.ID_Pedido_Compra = A.ID_Pedido_Compra"
               " Inner Join PG_Empresa E On E.ID_Empresa = B.ID_Empresa"
               " Inner Join PG_Terceiro T On T.ID_Terceiro = B.ID_Terceiro"
               " Inner Join CE_Produto P On P.ID_Produto = A.ID_Produto"
               " Inner Join CE_Tipo_Produto TP On TP.ID_Tipo_Produto = P.ID_Tipo_Produto"
               " Inner Join CE_Grupo_Produto G On G.ID_Grupo_Produto = TP.ID_Grupo_Produto"
               " Where A.ID_CO_Status_Pedido_Item = 1 and B.ID_Status_Pedido_Compra = 3 and B.ID_CO_Tipo_Pedido in (1, 2, 3, 4, 7)"
               " and %1"
               " Group By E.Nome_Fantasia_Empresa, T.Nome_Fantasia, G.Descricao_Grupo_Produto, P.Descricao_Produto")
        .arg(restricao);
}

void TfrmCO_Carteira_de_Pedidos_de_Compra_em_Aberto::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Qt sends a show event each time the window is shown again, so the guard limits loading to
    // the first one. The rows stay as they were read then until the window is created anew.
    if (aberta_)
        return;
    // Set before the queries, so that another show event arriving while they run does not start a
    // second load.
    aberta_ = true;
    const int usuario = frmMain->Entidade_Atual;
    // The count comes back as text and is converted: 3 rows for the user turn the restriction on,
    // 0 rows leave it off.
    const bool restringir = Select_Generico_Valor_SCO(QStringLiteral("Select Count(*)  From CA_Entidade_Empresa_Grupo_Produto  Where ID_Entidade = ")
                                                      + vx::sqlNumber(usuario))
                                .trimmed()
                                .toInt()
                            > 0;
    // Lives until the end of the function and so covers the main select.
    Mensagem_Aguarde aguarde;
    Reabrir_Tabela(cdsCarteira_de_Pedidos_de_Compra_em_Aberto, Sentenca_Carteira(usuario, restringir));
}

void TfrmCO_Carteira_de_Pedidos_de_Compra_em_Aberto::btnImprimirClick()
{
    // The permission is tested before the data, so a user without it gets the same message whether
    // or not the list is empty.
    if (!frmMain->Verificar_Comportamento_Entidade(Carteira_Compra::kComportamento_Imprimir, false)) {
        vx::information(QStringLiteral("Você Não tem Acesso à esta Funcionalidade!!!"));
        return;
    }
    if (cdsCarteira_de_Pedidos_de_Compra_em_Aberto.isEmpty()) {
        vx::information(QStringLiteral("Não existem dados a serem Impressos!!!"));
        return;
    }
    TrptCO_Carteira_de_Pedidos_de_Compra_em_Aberto relatorio;
    // The clone reads the rows already loaded, so the report prints the data the grid holds, not a
    // newer state of the database.
    relatorio.cdsCarteira_Relatorio.cloneCursor(cdsCarteira_de_Pedidos_de_Compra_em_Aberto);
    relatorio.Visualizar(this);
    // Runs once Visualizar has returned; the report form is local and ends with this function, so
    // nothing may use its data after that.
    relatorio.cdsCarteira_Relatorio.close();
}

void registerWindows_UfrmCO_Carteira_de_Pedidos_de_Compra_em_Aberto()
{
    // The window is found by this string, which differs from the object name set in the
    // constructor by its leading T.
    vx::registerWindow<TfrmCO_Carteira_de_Pedidos_de_Compra_em_Aberto>(QStringLiteral("TfrmCO_Carteira_de_Pedidos_de_Compra_em_Aberto"));
}
