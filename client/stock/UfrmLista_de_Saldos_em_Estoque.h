#pragma once
// "Procura de Lotes": the flat lot picker of the sales quotation. It asks for a balance filter,
// sends the stock balance request and lists every lot of the reply, whatever its warehouse,
// owner and product; from a row it opens the lot's windows, and a double click picks the lot
// and closes.
//
// Openers create it, set the suggested product, show it modally and read the chosen lot. A
// lot was chosen when Serie_Lote is not empty and ID_Lote, ID_Almoxarifado and ID_Terceiro
// are above 0. Openers in another area set the inputs as Qt properties of the same names
// (read at the first activation) and read the outputs as properties left when it closes
// (Saldo_Disponivel_Lote there as a decimal text with a full stop).

#include "client/stock/Acoes_Lote.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"
#include "platform/format/Decimal.h"

#include <QDialog>
#include <QDomDocument>
#include <QString>

class QToolButton;
namespace vx {
class DBGrid;
}

class TfrmLista_de_Saldos_em_Estoque : public QDialog {
public:
    explicit TfrmLista_de_Saldos_em_Estoque(QWidget *owner = nullptr);
    ~TfrmLista_de_Saldos_em_Estoque() override;

    // ---- Inputs ----
    int ID_Grupo_Produto_Sugerido = 0;
    int ID_Tipo_Produto_Sugerido = 0;
    double Espessura_Sugerido = 0; // both bounds of the thickness range
    double Largura_Sugerido = 0;   // both bounds of the width range
    int ID_Qualidade_Material_Sugerido = 0;
    QString Decapado_Sugerido; // "S" pickled, "N" oiled, anything else neither
    int ID_Grupo_Qualidade_Material_Sugerido = 0;

    // ---- Outputs (the lot also narrows the request when set before the search) ----
    QString Serie_Lote;
    qint64 ID_Lote = 0;
    int ID_Almoxarifado = 0;
    qint64 ID_Terceiro = 0;
    vx::Decimal Saldo_Disponivel_Lote; // balance less reserved quantity

    // ---- State ----
    bool Tela_Ja_Ativada = false;
    QDomDocument XML_Input_Atual; // the request last sent, sent again after a reservation change

    vx::ClientDataSet tblSaldos_em_Estoque{QStringLiteral("tblSaldos_em_Estoque")};
    vx::DataSource dsSaldos_em_Estoque;

    QToolButton *btnFiltrar = nullptr, *btnMovimento = nullptr, *btnRastreamento = nullptr, *btnSelecionar_Lote = nullptr,
                *btnRastreamento_Qualidade = nullptr, *btnPedidos_Com_Reserva = nullptr,
                *btnReserva_Lote_Representante = nullptr, *btnCadastro_Lotes = nullptr, *btnCertificado_de_Qualidade = nullptr;
    vx::DBGrid *grdSaldos_em_Estoque = nullptr;

    // ---- Handlers ----
    void FormActivate();
    void btnFiltrarClick();
    void grdSaldos_em_EstoqueDblClick();
    void btnSelecionar_LoteClick();
    void btnMovimentoClick();
    void btnRastreamentoClick();
    void btnRastreamento_QualidadeClick();
    void btnPedidos_Com_ReservaClick();
    void btnReserva_Lote_RepresentanteClick();
    void btnCadastro_LotesClick();
    void btnCertificado_de_QualidadeClick();

    // The filter dialog; a confirmed filter replaces the kept request and loads the list.
    void Solicitar_Filtro_e_Buscar_Lotes();
    // Sends the request under the wait window; an empty reply keeps the list as it was.
    void Enviar_Filtro_e_Carregar_Lotes(const QString &Pedido);

    static QString nomeJanela() { return QStringLiteral("TfrmLista_de_Saldos_em_Estoque"); }

protected:
    void changeEvent(QEvent *event) override;
    void done(int result) override;

private:
    void Ler_Propriedades();
    // The current row's lot when it has one (ID_Lote above 0).
    bool Linha_com_Lote() const;
    Posicao_do_Lote Posicao_da_Linha() const;
    QString Texto(const char *Campo) const;
    qint64 Inteiro(const char *Campo) const;
    vx::Decimal Quantidade(const char *Campo) const;
    void Recarregar_Lotes();
};
