#pragma once
// The expedition order sheet of one order for the floor and the driver (A4 portrait, one
// page): the order's customer with representative, address, tax ids and phones; the delivery
// party's block when the goods go elsewhere; the order's date, lot, quantities, distribution,
// sales order, material, exit type and place; the customer's delivery sheet ("Ficha de Entrega
// do Cliente"); and the remarks of the order, its sales order and item, wrapped.
//
// The pending-expeditions window fills it from its current row (Preencher) and previews it.
// Positions are kept in the sheet's own units (a quarter of a millimetre); the delivery block
// is shown or hidden as a state, so hiding it twice moves the lines up once.

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/report/RowSource.h"

#include <QDateTime>
#include <QString>

#include <vector>

class QWidget;

class TrptPR_Expedicao_Detalhado {
public:
    explicit TrptPR_Expedicao_Detalhado(QWidget *owner = nullptr);

    vx::report::Report rptOrdemExpedicao;

    // Fills every part of the sheet from the list's current row and the server.
    void Preencher(const vx::ClientDataSet &Linha);

    // The layout with the delivery block (frame 657, divider 494) and without it (frame 620,
    // divider 410, the order's lines 100 higher).
    void Aumentar_Banda();
    void Diminuir_Banda();
    // Fills and shows the delivery block of that third party; 0 or an unknown one hides it.
    void Retornar_Terceiro_Entrega(qint64 ID_Terceiro_Entrega);

    // The label's text as it will print (for the window's checks and the tests).
    QString Texto(const QString &Nome);
    bool Bloco_Entrega_Visivel() const { return !Bloco_Oculto_; }
    double Altura_Quadro() const { return Bloco_Oculto_ ? 620 : 657; }
    double Topo_Divisor() const { return Bloco_Oculto_ ? 410 : 494; }
    double Deslocamento_Linhas_Ordem() const { return Bloco_Oculto_ ? -100 : 0; }

    vx::report::PageModel Paginas();
    void Visualizar();

private:
    enum class Grupo { Cliente, Entrega, Ordem, Ficha, Outro };
    struct Posicao {
        vx::report::ReportItem *Item;
        Grupo Onde;
        double Topo;   // units, as designed with the delivery block
        int Linha = 0; // the delivery sheet's line (1-4), 0 for its title
    };

    vx::report::TextItem &Rotulo(const QString &Nome, Grupo Onde, double X, double Topo, double Largura, const QString &Texto = {},
                                 int Linha = 0);
    vx::report::ReportItem *Item(const QString &Nome);
    void Definir(const QString &Nome, const QString &Texto);
    void Aplicar_Layout();
    void Preencher_Cliente(qint64 Terceiro, qint64 Pedido);
    void Preencher_Observacoes(qint64 ID_Expedicao, qint64 Pedido);
    void Preencher_Ficha(qint64 Terceiro);

    QWidget *owner_;
    QDateTime emissao_;
    vx::report::TableRows linha_;
    vx::report::Band *principal_ = nullptr;
    vx::report::ShapeItem *quadro_ = nullptr, *divisor_ = nullptr;
    std::vector<Posicao> posicoes_;
    bool Bloco_Oculto_ = false;
};
