#pragma once
// "Cadastro de Parâmetros para Contabilidade": the accounting parameters of the current company,
// one row: the accounts of the postings (picked in the account search, never typed), the PIS
// and COFINS rates, the general cost centre, the form of taxation and, on its own page, the
// accountant. A company with its row sees no "Incluir".

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

#include <QString>
#include <vector>

class QLineEdit;
class QPushButton;
namespace vx {
class DBLookupComboBox;
} // namespace vx

class TfrmCT_Parametro : public TfrmPadraoCadastro {
public:
    explicit TfrmCT_Parametro(QWidget *owner = nullptr);

    vx::ClientDataSet cdsCT_Parametro{QStringLiteral("cdsCT_Parametro")};
    vx::ClientDataSet cdsCT_Forma_Tributacao{QStringLiteral("cdsCT_Forma_Tributacao")};

    // One account column with its description edit and its "..." button, in the table's order.
    struct TConta {
        QString Coluna;
        QLineEdit *Descricao = nullptr;
        QPushButton *Botao = nullptr;
        bool Marcada = false; // the column the open search answers for
    };
    std::vector<TConta> Contas;

    vx::DBLookupComboBox *dblkpID_CT_Forma_Tributacao = nullptr;
    QLineEdit *edtDescricao_Centro_Custo = nullptr;
    QPushButton *btnCentro_Custo = nullptr;

    void Navegar(bool Yesno) override;
    void FormShow() override;
    void btnconfirmarClick() override;
    void btnContaClick(std::size_t indice);
    void btnCentro_CustoClick();
    // The 31 account descriptions from one row select, the cost centre's beside them.
    void Mostrar_Descricoes();
};
