#pragma once
// The delivery position printed per customer: the summary (A4 portrait) and the detailed form
// (A4 landscape) that adds, under each order line, its pending lengths and the position of
// every lot. Both print a copy of the window's cursor: the same rows in the same order.

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/Report.h"

#include <QString>

class QWidget;

class TrptFA_Posicao_de_Entrega {
public:
    explicit TrptFA_Posicao_de_Entrega(QWidget *owner = nullptr);
    virtual ~TrptFA_Posicao_de_Entrega();

    vx::ClientDataSet cdsVD_Pedido{QStringLiteral("cdsVD_Pedido")};
    vx::report::Report rptPosicao;

    // The company's name in the page header.
    virtual void Montar_Cabecalho_Report();
    vx::report::PageModel Paginas();
    void Visualizar();

protected:
    TrptFA_Posicao_de_Entrega(QWidget *owner, bool Detalhado);
    QString nome_Empresa_;

private:
    QWidget *owner_;
    vx::report::DataSetRows rows_;
};

class TrptFA_Posicao_de_Entrega_Detalhado : public TrptFA_Posicao_de_Entrega {
public:
    explicit TrptFA_Posicao_de_Entrega_Detalhado(QWidget *owner = nullptr);
    ~TrptFA_Posicao_de_Entrega_Detalhado() override;

    vx::ClientDataSet cdsDetalhe_Posicao{QStringLiteral("cdsDetalhe_Posicao")};
    vx::ClientDataSet cdsVD_Pedido_Item_Comprimento{QStringLiteral("cdsVD_Pedido_Item_Comprimento")};
    QString Indice_do_Relatorio; // index fields of cdsVD_Pedido, applied when not empty

    void Montar_Cabecalho_Report() override;

private:
    void Abrir_Sub_Detalhes();
    vx::report::DataSetRows posicoes_;
    vx::report::DataSetRows comprimentos_;
    bool tem_Comprimentos_ = false;
    bool primeira_Posicao_ = false;
};
