/*
 * Two read-only dialogs that show what lies behind one delivery of a sales order item: the
 * positions of its lots, or its lengths still pending. The base class builds the grid and, at the
 * first showing, takes the delivery's key and opens the dataset; each derived class supplies only
 * its columns, its select and its provider. The key therefore has to be given before the window is
 * shown, because the select is built from it once. In the lots window a double click leads on to
 * the production windows.
 */
#include "client/invoicing/UfrmFA_Posicao_de_Entrega_Detalhe.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Regras_Negocio.h"
#include "client/shell/UfrmMain.h"

#include "platform/dataset/Field.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QShowEvent>

namespace posicao_entrega_detalhe {

// Each entry is field name, title and display format, in that order. Titles are read as UTF-8
// because they carry accents; the other two are plain ASCII. Every column is made read-only, and
// an empty format means none is set.
std::vector<vx::DBGridColumn> Colunas(std::initializer_list<std::array<const char *, 3>> Lista)
{
    std::vector<vx::DBGridColumn> colunas;
    for (const auto &c : Lista) {
        vx::DBGridColumn coluna;
        coluna.fieldName = QString::fromLatin1(c[0]);
        coluna.title = QString::fromUtf8(c[1]);
        coluna.displayFormat = QString::fromLatin1(c[2]);
        coluna.readOnly = true;
        colunas.push_back(coluna);
    }
    return colunas;
}

} // namespace posicao_entrega_detalhe

// Nothing is queried here: Sentenca and Provider are pure virtual at this level, and the derived
// part does not exist yet while the base is being constructed. The opening waits for showEvent.
TfrmFA_Posicao_de_Entrega_Detalhe_Base::TfrmFA_Posicao_de_Entrega_Detalhe_Base(QWidget *owner, const QString &Dataset)
    : QDialog(owner), cdsDetalhe(Dataset)
{
    vx::FormBuilder form(this);
    DBGDetalhe = form.add(QStringLiteral("DBGDetalhe"), new vx::DBGrid(&dsDetalhe));
    DBGDetalhe->setReadOnly(true);
    resize(900, 400);
}

void TfrmFA_Posicao_de_Entrega_Detalhe_Base::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, for instance when the window is restored.
    // Together with aberto_ this keeps the opening to one run, so hiding and showing the same
    // window again does not reread the rows.
    if (aberto_ || event->spontaneous())
        return;
    aberto_ = true;
    // The three parts of the key must be in their fields before Abrir_Tabela below, whose
    // arguments call Sentenca(), which puts them in the select.
    vx::takeProperty(this, "ID_Pedido_Venda", ID_Pedido_Venda);
    vx::takeProperty(this, "ID_Pedido_Venda_Item", ID_Pedido_Venda_Item);
    vx::takeProperty(this, "Data_Entrega_Item_PV", Data_Entrega_Item_PV);
    vx::guarded([this] { Abrir_Tabela(cdsDetalhe, QStringLiteral("SVD"), Provider(), Sentenca()); });
}

TfrmFA_Posicao_de_Entrega_Detalhe::TfrmFA_Posicao_de_Entrega_Detalhe(QWidget *owner)
    : TfrmFA_Posicao_de_Entrega_Detalhe_Base(owner, QStringLiteral("cdsDetalhe_Posicao_Entrega"))
{
    setObjectName(QStringLiteral("frmFA_Posicao_de_Entrega_Detalhe"));
    setWindowTitle(QStringLiteral("Detalhes da Posição de Entrega"));
    DBGDetalhe->setColumns(posicao_entrega_detalhe::Colunas({
        {"Numero_de_Lote", "Lote", ""},
        {"Quantidade", "Quantidade", "#0.000"},
        {"Localizacao", "Localização", ""},
        {"Qtde_Pecas_Liberada", "Peças", ""},
        {"Posicao", "Posição", ""},
        {"Data_para_Entrega", "Data para Entrega", "dd/mm/yyyy"},
        {"Data_Material_Pronto", "Material Pronto", ""},
    }));
    DBGDetalhe->onDoubleClick = [this] { vx::guarded([this] { DBGDetalheDblClick(); }); };
}

QString TfrmFA_Posicao_de_Entrega_Detalhe::Sentenca() const
{
    // Only the day of the delivery goes into the select; the time of day held in
    // Data_Entrega_Item_PV is dropped.
    return Montar_SQL_Posicao_de_Entrega(frmMain->Empresa_Atual, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV.date());
}

QString TfrmFA_Posicao_de_Entrega_Detalhe::Provider() const
{
    return QStringLiteral("dspVD_Pedido_Item_Entrega_Reserva");
}

// Opens the production window that suits the lot's status, with the ids passed as properties. An
// empty or closed dataset does nothing.
void TfrmFA_Posicao_de_Entrega_Detalhe::DBGDetalheDblClick()
{
    if (!cdsDetalhe.active() || cdsDetalhe.isEmpty())
        return;
    const int ordem = int(cdsDetalhe.fieldByName(QStringLiteral("ID_Ordem_Producao"))->asInteger());
    const int processo = int(cdsDetalhe.fieldByName(QStringLiteral("ID_Ordem_Producao_Proc"))->asInteger());
    // A row without both a production order and a process is left alone without a message, even
    // though the second window below takes only the order.
    if (ordem <= 0 || processo <= 0)
        return;
    // "A000123": the series, then the lot's number in six digits.
    const QString lote = cdsDetalhe.fieldByName(QStringLiteral("Numero_de_Lote"))->asString();
    // "A000123" gives the series "A" and the number 123: toInt drops the leading zeros, and text
    // that is not a number gives 0.
    const QString serie = lote.left(1);
    const int numero = lote.mid(1, 6).toInt();
    // A lot in process opens the events of that very process, with editing disabled. Any other
    // status opens the pending processes, narrowed to the order and to this lot.
    if (cdsDetalhe.fieldByName(QStringLiteral("Status_Posicao"))->asString() == QStringLiteral("Processo")) {
        vx::WindowRegistry::instance().open(QStringLiteral("TfrmPR_Ordem_Producao_Processo_Evento"), this, [&](QWidget &w) {
            w.setProperty("ID_Ordem_Producao", ordem);
            w.setProperty("ID_Ordem_Producao_Proc", processo);
            w.setProperty("Desabilitar_Edicao", true);
        });
        return;
    }
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmPR_Processos_Pendentes_para_Fabricacao"), this, [&](QWidget &w) {
        w.setProperty("ID_Ordem_Producao", ordem);
        w.setProperty("ID_Empresa", frmMain->Empresa_Atual);
        w.setProperty("Serie_Lote_Filho", serie);
        w.setProperty("ID_Lote_Filho", numero);
    });
}

TfrmFA_Posicao_de_Entrega_Detalhe_Comprimento::TfrmFA_Posicao_de_Entrega_Detalhe_Comprimento(QWidget *owner)
    : TfrmFA_Posicao_de_Entrega_Detalhe_Base(owner, QStringLiteral("cdsVD_Pedido_Item_Comprimento"))
{
    setObjectName(QStringLiteral("frmFA_Posicao_de_Entrega_Detalhe_Comprimento"));
    setWindowTitle(QStringLiteral("Detalhes do Comprimento"));
    DBGDetalhe->setColumns(posicao_entrega_detalhe::Colunas({
        {"Comprimento_Pedido_Item", "Comprimento", ""},
        {"Cod_Mat_Clien_Ped_Item_Compr", "Cod. Mat. Cliente Ped. Item Compr.", ""},
        {"Qtde_Pendente", "Qtde. Pendente", "##0.000"},
    }));
}

QString TfrmFA_Posicao_de_Entrega_Detalhe_Comprimento::Sentenca() const
{
    // No company is passed here, unlike the select of the lots window; the order, the item and the
    // day are enough for this builder.
    return Montar_SQL_Comprimentos_Item_PV(ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV.date());
}

QString TfrmFA_Posicao_de_Entrega_Detalhe_Comprimento::Provider() const
{
    return QStringLiteral("dspVD_Pedido_Item_Comprimento");
}

void registerWindows_UfrmFA_Posicao_de_Entrega_Detalhe()
{
    // The registry opens windows by these names, so they must match the text that openers pass.
    vx::registerWindow<TfrmFA_Posicao_de_Entrega_Detalhe>(QStringLiteral("TfrmFA_Posicao_de_Entrega_Detalhe"));
    vx::registerWindow<TfrmFA_Posicao_de_Entrega_Detalhe_Comprimento>(QStringLiteral("TfrmFA_Posicao_de_Entrega_Detalhe_Comprimento"));
}
