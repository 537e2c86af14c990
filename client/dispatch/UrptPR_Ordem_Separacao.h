#pragma once
// The separation order sheet (A4 portrait) and the list of pending separation-order items
// (A4 landscape). The sheet prints the active items of one order with the customer's header,
// each item's lot, quantities, the sales-order dimensions with their tolerance range, and a
// table for the floor to write the pieces and weights separated.
//
//   TrptPR_Ordem_Separacao folha(owner);
//   folha.ID_Ordem_Separacao = 7;
//   folha.Montar_Cabecalho_Report();
//   folha.Visualizar();

#include "platform/dataset/ClientDataSet.h"
#include "platform/format/Decimal.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/Report.h"
#include "platform/report/RowSource.h"

#include <QDateTime>
#include <QString>

#include <vector>

class QWidget;

// The tolerance of one printed item, in the item's unit: added to (maximum) or subtracted from
// (minimum) the sales-order item's dimension.
struct TTolerancia {
    int ID_Ordem_Separacao = 0;
    int ID_Ordem_Separacao_Item = 0;
    vx::Decimal Espessura_Maximo, Espessura_Minimo, Largura_Maximo, Largura_Minimo, Comprimento_Maximo, Comprimento_Minimo;
};
using TTolerancias = std::vector<TTolerancia>;

struct TOrdem_de_Separacao {
    int ID_Ordem_Separacao = 0; // 0: not found
    QDateTime Data_Inclusao_OS, Data_Emissao_PV;
    QString Observacoes_PV, Razao_Social, Endereco, Complemento, Bairro, Telefone, Fax, Cep_Cidade_UF,
        Nome_Razao_Representante, Numero_de_Pedido, Responsavel_Emissao;
};

class TrptPR_Ordem_Separacao {
public:
    explicit TrptPR_Ordem_Separacao(QWidget *owner = nullptr);

    int ID_Ordem_Separacao = 0;
    TTolerancias Tolerancias;

    vx::ClientDataSet cdsPR_Ordem_Separacao_Item;
    vx::ClientDataSet cdsPR_Ordem_Separacao_Summary;
    vx::ClientDataSet cdsComprimentos_Item;
    vx::ClientDataSet cdsAuxiliar;
    vx::report::Report rptOrdem_Separacao;

    void Montar_Cabecalho_Report();
    TOrdem_de_Separacao Procurar_PR_Ordem_Separacao();
    void Carregar_Tolerancias();

    // The header's height and the top of "Resp. Emissão: ", in the sheet's units.
    double Altura_Cabecalho() const { return Bloco_Entrega_ ? 235 : 166; }
    double Topo_Resp_Emissao() const { return Bloco_Entrega_ ? 215 : 145; }
    bool Bloco_Entrega_Visivel() const { return Bloco_Entrega_; }
    // A header label's text (empty when hidden).
    QString Texto(const QString &Nome) const;

    vx::report::PageModel Paginas();
    void Visualizar();

private:
    void Definir(const QString &Nome, const QString &Texto);
    void Montar_Linhas_Itens();
    void Aplicar_Cabecalho();

    QWidget *owner_;
    QDateTime emissao_;
    bool Bloco_Entrega_ = false;
    vx::report::TableRows itens_;
    std::vector<vx::report::TextItem *> entrega_;
};

class TrptPR_Ordem_Separacao_Pendente {
public:
    // Opens the pending items; with none, says so.
    explicit TrptPR_Ordem_Separacao_Pendente(QWidget *owner = nullptr);

    vx::ClientDataSet cdsPR_Ordem_Separacao;
    vx::report::Report qrptPR_Ordem_Separacao_Pendente;

    vx::report::PageModel Paginas();
    void Visualizar();

private:
    QWidget *owner_;
    QDateTime emissao_;
    QString empresa_, usuario_;
    vx::report::DataSetRows rows_;
};

// The texts of one item's tolerance range: "Espes.: …", "Larg.: …" and "Compr.: …" (empty when
// not printed).
struct TFaixas_Item {
    QString Espessura, Largura, Comprimento;
};
TFaixas_Item Faixas_Tolerancia(const vx::Decimal &Espessura_PV, const vx::Decimal &Largura_PV, const vx::Decimal &Comprimento_PV,
                               int ID_SubGrupo_Produto, const TTolerancia *Tolerancia);
