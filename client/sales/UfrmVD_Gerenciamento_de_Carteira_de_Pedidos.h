#pragma once
// "Gerenciamento de Carteira de Pedidos": the filter of the order portfolio, the open
// deliveries of the current company's approved orders (status 9), by issue date, date for
// delivery and customer, every filter optional. "&Filtrar" runs the select and shows the
// list (TfrmVD_Gerenciamento_de_Carteira_de_Pedidos_Grid) on a copy of the cursor; the filter
// stays open for another run. The last day of each range counts whole.

#include "platform/dataset/ClientDataSet.h"

#include <QDate>
#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;
class QToolButton;

namespace vx {
class DBDateEdit;
}

class TfrmVD_Gerenciamento_de_Carteira_de_Pedidos : public QDialog {
public:
    explicit TfrmVD_Gerenciamento_de_Carteira_de_Pedidos(QWidget *owner = nullptr);

    // The portfolio select of a company; a null date leaves its range out (both ends of a
    // range are needed), a customer of 0 takes every customer.
    static QString Sentenca_Carteira(int ID_Empresa, int ID_Terceiro, const QDate &Emissao_Inicial, const QDate &Emissao_Final,
                                     const QDate &Entrega_Inicial, const QDate &Entrega_Final);
    // Display formats and labels of the portfolio's fields, once the dataset is open.
    static void Formatar_Campos(vx::ClientDataSet &Carteira);

    vx::ClientDataSet cdsVD_Pedido_Item_Entrega{QStringLiteral("cdsVD_Pedido_Item_Entrega")};

    vx::DBDateEdit *edtEmissao_Inicial = nullptr;
    vx::DBDateEdit *edtEmissao_Final = nullptr;
    vx::DBDateEdit *edtData_para_Entrega_Inicial = nullptr;
    vx::DBDateEdit *edtData_para_Entrega_Final = nullptr;
    QLineEdit *edtTerceiro = nullptr;
    QToolButton *btnTerceiro = nullptr;
    QPushButton *btnFiltrar = nullptr;

    void btnTerceiroClick();
    void btnFiltrarClick();

private:
    int ID_Terceiro_Filtro = 0;
};
