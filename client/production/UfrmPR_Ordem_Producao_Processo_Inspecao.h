#pragma once
// "Cadastro de Inspeções de Processo de Ordem de Produção": the dimensional inspections of one
// order process, up to three per item (pallet or piece), typed in three grids over one dataset
// and saved as they are typed (each column exit, each deletion and the closing apply at once).
// A shop-floor workstation asks the server for the items the first time the record is opened.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>

class QLabel;
class QLineEdit;
namespace vx {
class DBGrid;
}

class TfrmPR_Ordem_Producao_Processo_Inspecao : public QDialog {
public:
    explicit TfrmPR_Ordem_Producao_Processo_Inspecao(QWidget *owner = nullptr);

    // ---- Public fields ----
    int ID_Ordem_Producao_Atual = 0, ID_Ordem_Producao_Processo_Atual = 0; // in
    int Contador_ID_Estrado_ou_Peca = 0;                                   // number of the next new item

    vx::ClientDataSet cdsPR_Ordem_Producao_Processo_Inspecao{QStringLiteral("cdsPR_Ordem_Producao_Processo_Inspecao")};
    vx::DataSource dsPR_Ordem_Producao_Processo_Inspecao;

    QLabel *lblOrdem_Producao = nullptr;
    QLineEdit *edtLote = nullptr, *edtDescricao_Lote_Filho = nullptr, *edtQtde_Puxadas_Processo = nullptr,
              *edtDiametro_Interno_Processo = nullptr, *edtAltura_Processo = nullptr;
    vx::DBGrid *dbgDestino_Inspecao_01 = nullptr, *dbgDestino_Inspecao_02 = nullptr, *dbgDestino_Inspecao_03 = nullptr;

    void FormShow();
    // A column exit of any of the three grids: the pending changes go to the server.
    void dbgDestino_InspecaoColExit();
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Carregar_Inspecoes();
    void Aplicar_Alteracoes();
    void Definir_Colunas(bool Com_Comprimento);
};
