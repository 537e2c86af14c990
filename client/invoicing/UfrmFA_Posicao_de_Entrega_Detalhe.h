#pragma once
// The positions of one delivery of a sales order (where each of its lots stands) and its pending
// lengths: read-only grids opened with the delivery given as public fields.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDateTime>
#include <QDialog>

namespace vx {
class DBGrid;
}

// What both detail windows share: the delivery's key as public fields and one grid.
class TfrmFA_Posicao_de_Entrega_Detalhe_Base : public QDialog {
public:
    int ID_Pedido_Venda = 0;
    int ID_Pedido_Venda_Item = 0;
    QDateTime Data_Entrega_Item_PV;

    vx::ClientDataSet cdsDetalhe;
    vx::DataSource dsDetalhe{&cdsDetalhe};
    vx::DBGrid *DBGDetalhe = nullptr;

protected:
    TfrmFA_Posicao_de_Entrega_Detalhe_Base(QWidget *owner, const QString &Dataset);
    void showEvent(QShowEvent *event) override;
    // The select of the delivery's rows.
    virtual QString Sentenca() const = 0;
    virtual QString Provider() const = 0;

private:
    bool aberto_ = false;
};

class TfrmFA_Posicao_de_Entrega_Detalhe : public TfrmFA_Posicao_de_Entrega_Detalhe_Base {
public:
    explicit TfrmFA_Posicao_de_Entrega_Detalhe(QWidget *owner = nullptr);
    void DBGDetalheDblClick();

protected:
    QString Sentenca() const override;
    QString Provider() const override;
};

class TfrmFA_Posicao_de_Entrega_Detalhe_Comprimento : public TfrmFA_Posicao_de_Entrega_Detalhe_Base {
public:
    explicit TfrmFA_Posicao_de_Entrega_Detalhe_Comprimento(QWidget *owner = nullptr);

protected:
    QString Sentenca() const override;
    QString Provider() const override;
};
