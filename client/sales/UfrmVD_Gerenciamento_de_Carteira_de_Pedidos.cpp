/*
 * Turns four dates and an optional customer into one SQL text, runs it through a dataset bound to
 * a server provider and shows the result in a modal list. Control starts in btnFiltrarClick:
 * commit the date boxes, build the select, reopen cdsVD_Pedido_Item_Entrega, label its fields,
 * then let the list clone the cursor. The chosen customer is kept in ID_Terceiro_Filtro, which the
 * select uses, while edtTerceiro only displays the name. Sentenca_Carteira and Formatar_Campos are
 * static and keep no state, so the price-change window reuses the formatter for its own result.
 */
#include "client/sales/UfrmVD_Gerenciamento_de_Carteira_de_Pedidos.h"

#include "client/sales/UfrmVD_Gerenciamento_de_Carteira_de_Pedidos_Grid.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVariantList>

TfrmVD_Gerenciamento_de_Carteira_de_Pedidos::TfrmVD_Gerenciamento_de_Carteira_de_Pedidos(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmVD_Gerenciamento_de_Carteira_de_Pedidos"));
    setWindowTitle(QStringLiteral("Gerenciamento de Carteira de Pedidos"));
    // Binding needs the main form's connection, so frmMain must exist before this dialog is built.
    // Nothing is read from the server until btnFiltrarClick sets a command text and opens the
    // dataset.
    cdsVD_Pedido_Item_Entrega.bind(frmMain->Conexao(), QStringLiteral("SVD"), QStringLiteral("dspVD_Pedido_Item_Entrega"));

    vx::FormBuilder form(this);
    auto filtros = form.group(QStringLiteral("gbFiltros"), QStringLiteral("Filtros"));
    auto emissao = filtros.row();
    edtEmissao_Inicial = emissao.field(QStringLiteral("Emissão"), QStringLiteral("edtEmissao_Inicial"), new vx::DBDateEdit);
    edtEmissao_Final = emissao.add(QStringLiteral("edtEmissao_Final"), new vx::DBDateEdit, QStringLiteral("Emissão final"));
    emissao.stretch();
    auto entrega = filtros.row();
    edtData_para_Entrega_Inicial =
        entrega.field(QStringLiteral("Data para Entrega"), QStringLiteral("edtData_para_Entrega_Inicial"), new vx::DBDateEdit);
    edtData_para_Entrega_Final =
        entrega.add(QStringLiteral("edtData_para_Entrega_Final"), new vx::DBDateEdit, QStringLiteral("Data para Entrega final"));
    entrega.stretch();
    auto terceiro = filtros.row();
    edtTerceiro = terceiro.field<QLineEdit>(QStringLiteral("Terceiro"), QStringLiteral("edtTerceiro"));
    // Disabled so that a typed name cannot drift away from ID_Terceiro_Filtro; btnTerceiroClick
    // sets the two together.
    edtTerceiro->setEnabled(false);
    // Half the width of sixty capital Ms, so the minimum follows the dialog's font instead of a
    // fixed pixel count.
    edtTerceiro->setMinimumWidth(edtTerceiro->fontMetrics().horizontalAdvance(QString(60, QLatin1Char('M'))) / 2);
    btnTerceiro = terceiro.add<QToolButton>(QStringLiteral("btnTerceiro"), nullptr, QStringLiteral("Terceiro"));
    btnTerceiro->setText(QStringLiteral("..."));
    vx::onClick(btnTerceiro, [this] { btnTerceiroClick(); });
    auto botoes = form.row();
    botoes.stretch();
    btnFiltrar = botoes.button(QStringLiteral("btnFiltrar"), QStringLiteral("&Filtrar"), [this] { btnFiltrarClick(); });
}

QString TfrmVD_Gerenciamento_de_Carteira_de_Pedidos::Sentenca_Carteira(int ID_Empresa, int ID_Terceiro, const QDate &Emissao_Inicial,
                                                                       const QDate &Emissao_Final, const QDate &Entrega_Inicial,
                                                                       const QDate &Entrega_Final)
{
    // The ready quantity of a delivery: its active and confirmed reservations.
    const QString pronta = QStringLiteral(
        "IsNull((Select Sum(R.Quantidade_Reservada_PV) From VD_Pedido_Item_Entrega_Reserva R"
        " Where R.ID_Pedido_Venda = A.ID_Pedido_Venda and R.ID_Pedido_Venda_Item = A.ID_Pedido_Venda_Item"
        " and R.Data_Entrega_Item_PV = A.Data_Entrega_Item_PV and R.Reserva_Ativa = 'S' and R.Reserva_Confirm = 'S'), 0)");
    // %1 stands twice in the text and both places receive the ready subquery, so the pending
    // quantity always subtracts the same figure shown as Qtde_Pronta: 100 ordered, 30 delivered
    // and 20 ready leave 50 pending. Order 527, item 3 reads "527/03". The item, the order and the
    // delivery must each have the status asked for. The list's actions read ID_Pedido_Venda,
    // ID_Pedido_Venda_Item and Data_Entrega_Item_PV by name, so these columns must stay in the
    // select even where the grid does not show them.
    QString sql = QStringLiteral(
                      "Select D.Nome_Fantasia_Empresa, E.Nome_Fantasia, A.Data_Para_Entrega as Data_para_Entrega,"
                      " A.ID_Pedido_Venda, A.ID_Pedido_Venda_Item,"
                      " Cast(A.ID_Pedido_Venda as varchar(10)) + '/' + Right('0' + Cast(A.ID_Pedido_Venda_Item as varchar(10)), 2)"
                      " as PV_Numero_Item,"
                      " IsNull(A.Quantidade_Pedida_Item_PV, 0) as Quantidade_Pedida_Item_PV,"
                      " IsNull(A.Quantidade_Atendida_Item_PV, 0) as Quantidade_Atendida_Item_PV,"
                      " B.Descricao_Material_PV, IsNull(B.Valor_Unitario_Item_PV, 0) as Valor_Unitario_Item_PV,"
                      " %1 as Qtde_Pronta,"
                      " IsNull(A.Quantidade_Pedida_Item_PV, 0) - IsNull(A.Quantidade_Atendida_Item_PV, 0) - %1 as Quantidade_Pendente,"
                      " A.Data_Entrega_Item_PV, A.Situacao_PV_Item_Entrega"
                      " From VD_Pedido_Item_Entrega A"
                      " Inner Join VD_Pedido_Item B On B.ID_Pedido_Venda = A.ID_Pedido_Venda"
                      " and B.ID_Pedido_Venda_Item = A.ID_Pedido_Venda_Item"
                      " Inner Join VD_Pedido C On C.ID_Pedido_Venda = A.ID_Pedido_Venda"
                      " Inner Join PG_Empresa D On D.ID_Empresa = C.ID_Empresa"
                      " Inner Join PG_Terceiro E On E.ID_Terceiro = C.ID_Terceiro"
                      " Where B.ID_Status_Pedido_Item = 1 and C.ID_Empresa = %2 and C.ID_Status_Pedido_Venda = 9"
                      " and A.ID_Status_PV_Item_Entrega = 1")
                      .arg(pronta, vx::sqlNumber(ID_Empresa));
    // Each optional condition begins with " and ", which works because the fixed Where above is
    // never empty. They must all be appended before the Order By.
    if (ID_Terceiro > 0)
        sql += QStringLiteral(" and C.ID_Terceiro = ") + vx::sqlNumber(ID_Terceiro);
    // A range's last day counts to its last second.
    if (Emissao_Inicial.isValid() && Emissao_Final.isValid())
        sql += QStringLiteral(" and C.Data_Emissao_PV Between %1 and %2").arg(vx::sqlDate(Emissao_Inicial), vx::sqlPeriodEnd(Emissao_Final));
    // The range tests Data_Para_Entrega, not Data_Entrega_Item_PV, which only takes part in the
    // sort. A start date without an end date adds no condition at all, rather than an open-ended
    // range.
    if (Entrega_Inicial.isValid() && Entrega_Final.isValid())
        sql += QStringLiteral(" and A.Data_Para_Entrega Between %1 and %2").arg(vx::sqlDate(Entrega_Inicial), vx::sqlPeriodEnd(Entrega_Final));
    // Keeps the deliveries of one order item next to each other, in date order.
    sql += QStringLiteral(" Order By D.Nome_Fantasia_Empresa, E.Nome_Fantasia, A.ID_Pedido_Venda, A.ID_Pedido_Venda_Item,"
                          " A.Data_Entrega_Item_PV");
    return sql;
}

// Looks up each table entry in the dataset and sets label and mask on the fields it finds. One
// table serves two selects: Valor_Unitario_Anterior, for instance, exists only in the price-change
// result and is skipped for the portfolio.
void TfrmVD_Gerenciamento_de_Carteira_de_Pedidos::Formatar_Campos(vx::ClientDataSet &Carteira)
{
    struct Formato {
        const char *Campo;
        const char *Rotulo;
        const char *Formato_Exibicao;
    };
    // Campo must match a column name or alias of one of the selects, otherwise the entry has no
    // effect. The order of the entries does not matter. Quantities show three decimals and unit
    // prices five; in the date masks mm is the month, so the minutes are written nn.
    static const Formato formatos[] = {
        {"Nome_Fantasia_Empresa", "Empresa", ""},
        {"Nome_Fantasia", "Terceiro", ""},
        {"Data_para_Entrega", "Data para Entrega", "dd/mm/yyyy"},
        {"PV_Numero_Item", "PV", ""},
        {"Quantidade_Pedida_Item_PV", "Qtd. Pedida", "#,###,##0.000"},
        {"Quantidade_Atendida_Item_PV", "Qtd. Atendida", "#,###,##0.000"},
        {"Descricao_Material_PV", "Descrição Material", ""},
        {"Valor_Unitario_Item_PV", "Valor Unitário", "#,##0.00000"},
        {"Qtde_Pronta", "Qtd. Pronta", "#,###,##0.000"},
        {"Quantidade_Pendente", "Qtd. Pendente", "#,###,##0.000"},
        {"Data_Entrega_Item_PV", "Data de Entrega", "dd/mm/yyyy"},
        {"Situacao_PV_Item_Entrega", "Situação", ""},
        {"Data_Emissao_PV", "Emissão PV", "dd/mm/yyyy"},
        {"Data_da_Alteracao", "Alteração", "dd/mm/yyyy hh:nn"},
        {"Valor_Unitario_Anterior", "Valor Anterior", "#,##0.00000"},
    };
    for (const Formato &f : formatos) {
        vx::Field *campo = Carteira.findField(QString::fromLatin1(f.Campo));
        if (!campo)
            continue;
        // Labels hold accented letters and are decoded as UTF-8; field names and masks are plain
        // ASCII, for which Latin-1 is enough.
        campo->setDisplayLabel(QString::fromUtf8(f.Rotulo));
        // An empty mask leaves the field's own display format alone.
        if (*f.Formato_Exibicao)
            campo->setDisplayFormat(QString::fromLatin1(f.Formato_Exibicao));
    }
}

// ---- Handlers ----

void TfrmVD_Gerenciamento_de_Carteira_de_Pedidos::btnTerceiroClick()
{
    // Filled by the second callback below. The code after open() reads both, so it relies on the
    // picker having finished by then.
    int escolhido = 0;
    QString nome;
    const bool representante = frmMain->ID_Representante_Atual >= 1;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Terceiro_Grid"), this,
        [&](QWidget &j) {
            // Customers; a representative cannot choose another type.
            j.setProperty("ID_Tipo_Terceiro_Padrao", 1);
            if (representante)
                j.setProperty("Vetor_ID_Tipo_Terceiro", QVariantList{1});
        },
        [&](QWidget &j) {
            escolhido = j.property("ID_Terceiro_Selecionado").toInt();
            nome = j.property("Razao_Social_Terceiro_Selecionado").toString();
        });
    // Coming back without a customer also clears an earlier choice, so the next run takes every
    // customer again.
    ID_Terceiro_Filtro = escolhido > 0 ? escolhido : 0;
    edtTerceiro->setText(escolhido > 0 ? nome : QString());
}

void TfrmVD_Gerenciamento_de_Carteira_de_Pedidos::btnFiltrarClick()
{
    // Committed before date() is read, so that a date still being typed counts in this run.
    for (vx::DBDateEdit *data : {edtEmissao_Inicial, edtEmissao_Final, edtData_para_Entrega_Inicial, edtData_para_Entrega_Final})
        data->commit();
    const QString sql = Sentenca_Carteira(frmMain->Empresa_Atual, ID_Terceiro_Filtro, edtEmissao_Inicial->date(),
                                          edtEmissao_Final->date(), edtData_para_Entrega_Inicial->date(),
                                          edtData_para_Entrega_Final->date());
    {
        // The inner block ends the life of aguarde before the modal list opens; declared outside
        // it, the object would live until the list is closed.
        Mensagem_Aguarde aguarde;
        // The order matters: the new text is set on a closed dataset and takes effect with open(),
        // and the fields are labelled only once the result is there.
        cdsVD_Pedido_Item_Entrega.close();
        cdsVD_Pedido_Item_Entrega.setCommandText(sql);
        cdsVD_Pedido_Item_Entrega.open();
        Formatar_Campos(cdsVD_Pedido_Item_Entrega);
    }
    // A local window, gone with its cloned cursor when the handler returns. The source dataset
    // stays open until the next run closes it.
    TfrmVD_Gerenciamento_de_Carteira_de_Pedidos_Grid lista(this);
    lista.Exibir_Carteira(cdsVD_Pedido_Item_Entrega);
    vx::showModal(lista);
}

void registerWindows_UfrmVD_Gerenciamento_de_Carteira_de_Pedidos()
{
    // The string is the name under which the registry knows this window, so it must stay equal to
    // the one callers pass to open().
    vx::registerWindow<TfrmVD_Gerenciamento_de_Carteira_de_Pedidos>(QStringLiteral("TfrmVD_Gerenciamento_de_Carteira_de_Pedidos"));
}
