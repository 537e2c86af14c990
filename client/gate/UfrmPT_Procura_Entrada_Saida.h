#pragma once
// TfrmPT_Procura_Entrada_Saida ("Procura de Entrada e Saída "): the criteria of the gate
// window's search. "Filtrar" leaves the select of the entries that meet every criterion given in
// Sentenca_SQL (also a property of that name at closing) and closes; closed otherwise, the
// select is empty and the gate window keeps its list.

#include "platform/dataset/ClientDataSet.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QLineEdit;
class QRadioButton;
class QToolButton;
namespace vx {
class DBDateEdit;
class DBLookupComboBox;
} // namespace vx

class TfrmPT_Procura_Entrada_Saida : public QDialog {
public:
    explicit TfrmPT_Procura_Entrada_Saida(QWidget *owner = nullptr);

    // ---- Public fields ----
    QString Sentenca_SQL;
    int ID_Cliente = 0, ID_Fornecedor = 0, ID_Transportadora = 0;

    vx::ClientDataSet cdsStatus{QStringLiteral("cdsStatus")};
    vx::ClientDataSet cdsResp_Aprovacao{QStringLiteral("cdsResp_Aprovacao")};

    QLineEdit *edtPlaca = nullptr, *edtNumero_Cartao = nullptr, *edtNome_Motorista = nullptr, *edtSerie_NF_Saida = nullptr,
              *edtNumero_NF_Saida = nullptr, *edtCliente = nullptr, *edtSerie_NF_Entrada = nullptr, *edtNumero_NF_Entrada = nullptr,
              *edtFornecedor = nullptr, *edtTransportadora = nullptr, *edtObservacao = nullptr;
    vx::DBLookupComboBox *cbStatus = nullptr, *cbResp_Aprovacao = nullptr;
    QRadioButton *rbOrdem_Coleta_Sim = nullptr, *rbOrdem_Coleta_Nao = nullptr;
    // Inicial and Final of Data_Chegada, Data_Entrada, Data_Saida and Data_da_Aprovacao.
    vx::DBDateEdit *edtData_Chegada_Inicial = nullptr, *edtData_Chegada_Final = nullptr, *edtData_Entrada_Inicial = nullptr,
                   *edtData_Entrada_Final = nullptr, *edtData_Saida_Inicial = nullptr, *edtData_Saida_Final = nullptr,
                   *edtData_Aprovacao_Inicial = nullptr, *edtData_Aprovacao_Final = nullptr;
    QCheckBox *chbSomente_Sem_Saida = nullptr;
    QToolButton *btnProcura_Cliente = nullptr, *btnProcura_Fornecedor = nullptr, *btnProcura_Transportadora = nullptr;

    void btnFiltrarClick();
    void btnProcura_ClienteClick();
    void btnProcura_FornecedorClick();
    void btnProcura_TransportadoraClick();
    void done(int result) override;

private:
    void Escolher_Terceiro(int &ID, QLineEdit *Caixa);
};
