#pragma once
// "Ordem Expedição Pendente/Materiais Prontos": the ready expedition orders waiting for a truck
// (status 1) or, in the credit mode, those waiting for the credit release (status 4), with
// customer, place, lot, quantities and days waiting; orders whose floor sheet was issued are
// painted aqua. Prints the list and one order's sheet (which marks it issued), e-mails the
// ready materials, releases orders awaiting credit, and serves the loadings as their picker of
// one order or of several (a double-click hands the choice back and closes).
//
// Openers set the three inputs after creation (or as properties of the same names through
// the registry) and read the outputs, also left as properties of their names at closing
// (the quantities as decimal texts with a full stop).

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"
#include "platform/format/Decimal.h"

#include <QDialog>
#include <QString>

class QAction;
class QToolButton;
namespace vx {
class DBGrid;
class Field;
} // namespace vx

class TfrmPR_Ordem_Expedicao_Pendente_Materiais_Prontos : public QDialog {
public:
    explicit TfrmPR_Ordem_Expedicao_Pendente_Materiais_Prontos(QWidget *owner = nullptr);

    bool Seleciona_Aguardando_Liberacao_Credito = false; // in: status 4 instead of 1
    bool Habilitar_Selecao_de_Multiplas_Linhas = false;  // in: several rows; their ids come back
    bool Nao_Listar_Itens_em_Carregamento = false;       // in: given to the search dialog
    QString Sentenca_SQL_Padrao;
    QString Sentenca_SQL_Atual;

    // Outputs: the chosen order (single mode) or the chosen orders' ids "12, 15" (multiple mode).
    int ID_Expedicao_Selecionada = 0;
    QString ID_Ordens_de_Expedicao_Selecionadas;
    QString Serie_Lote_Selecionado;
    qint64 ID_Lote_Selecionado = 0;
    int ID_Almoxarifado_Selecionado = 0;
    qint64 ID_Terceiro_Selecionado = 0;
    vx::Decimal Quantidade_Liberada_Selecionada;
    vx::Decimal Quantidade_Bruta_Liberada_Selecionada;

    vx::ClientDataSet cdsPR_Expedicao{QStringLiteral("cdsPR_Expedicao")};
    vx::DataSource dsPR_Expedicao;

    QToolButton *btnPrimeiro = nullptr, *btnAnterior = nullptr, *btnProximo = nullptr, *btnUltimo = nullptr,
                *btnFiltrar = nullptr, *btnImprimir = nullptr, *btnPedidoItem = nullptr, *btnTerceiro = nullptr,
                *btnEnviar_Email = nullptr;
    vx::DBGrid *grdPR_Expedicao = nullptr;
    QAction *mn_Imprimir_Ordem_de_Expedicao = nullptr, *mnLiberar_Expedicao = nullptr;

    // The default select of the mode (an empty list in the normal mode).
    QString Montar_Sentenca_Padrao() const;

    void FormShow();
    void btnFiltrarClick();
    void btnImprimirClick();
    void mn_Imprimir_Ordem_de_ExpedicaoClick();
    void mnLiberar_ExpedicaoClick();
    void btnPedidoItemClick();
    void btnTerceiroClick();
    void btnEnviar_EmailClick();
    void grdPR_ExpedicaoTitleClick(vx::Field *Campo);
    void grdPR_ExpedicaoDblClick();
    void Habilitar_Botoes();

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Ler_Propriedades();
    void Limpar_Saidas();
    // Reopens the list with the current select; the order given is made current again.
    void Reabrir(int ID_Expedicao = 0);
    bool Tem_Linha() const;
    QString Texto(const char *Campo) const;
    qint64 Inteiro(const char *Campo) const;

    bool Pesquisa_Inicial_Feita_ = false;
};
