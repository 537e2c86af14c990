#pragma once
// "Solicitações de Verba em Aberto": the approved funding requests paid in an open movement, as
// lines of kind 17 (one per active item, at its approved value), and the approved requests of
// the company group not paid and on no open movement, to add. "Remover" takes the chosen
// requests' lines out; a double click opens the request. The caller sets ID_Movimento and,
// optionally, Apenas_Visualizar_Lancamentos (properties through the registry).

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>

class QToolButton;

namespace vx {
class DBGrid;
class Field;
} // namespace vx

class Tfrm_Movto_Financeiro_SV_Selecionadas : public QDialog {
public:
    explicit Tfrm_Movto_Financeiro_SV_Selecionadas(QWidget *owner = nullptr);

    int ID_Movimento = 0;
    bool Apenas_Visualizar_Lancamentos = false;

    vx::ClientDataSet cdsSolicitacoes_em_Movto{QStringLiteral("cdsSolicitacoes_em_Movto")};
    vx::DataSource dsSolicitacoes_em_Movto;
    vx::ClientDataSet cdsSolicitacoes_em_Aberto{QStringLiteral("cdsSolicitacoes_em_Aberto")};
    vx::DataSource dsSolicitacoes_em_Aberto;
    vx::ClientDataSet cdsFI_Solicitacao_Verba_Item{QStringLiteral("cdsFI_Solicitacao_Verba_Item")};

    // ---- Components ----
    QToolButton *btnAdicionar = nullptr, *btnRemover = nullptr;
    vx::DBGrid *dbgSolicitacoes_em_Movto = nullptr, *dbgSolicitacoes_em_Aberto = nullptr;

    // ---- Handlers ----
    void FormShow();
    void Carregar_Solicitacoes_de_Verba();
    void btnAdicionarClick();
    void btnRemoverClick();
    // Opens the funding request of the list's current row.
    void Abrir_Solicitacao(vx::ClientDataSet &Lista);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Incluir_Solicitacoes_no_Movimento();
    void Remover_Solicitacoes_do_Movimento();
    static void Ordenar(vx::ClientDataSet &Lista, vx::Field *Campo);
};
