#pragma once
// "Procura de Notas Fiscais": the one invoice search. In filter mode it only composes the
// conditions of a select over FA_Nota_Fiscal (Sentenca_SQL); in tree mode it asks the server
// for the issued invoices (status 2 or 3) and their items and the user double-clicks an invoice
// or an item. Windows of other areas open it by name: every input and output is also a property
// of the same name (read when shown, written when closed).
//
// A chosen node is returned as its key (Identificador: number, series, item and company
// zero-filled to 6, 6, 6 and 3 positions; a number that does not fit makes it longer) and as its
// numbers (ID_Serie_Selecionada, ...): callers read the numbers, never cut the key.

#include "client/invoicing/Sentenca_Procura_Nota_Fiscal.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/widgets/TreePicker.h"

#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vx {
class DBDateEdit;
class DBLookupComboBox;
} // namespace vx

class TfrmFA_Procura_Nota_Fiscal : public vx::TreePicker {
public:
    explicit TfrmFA_Procura_Nota_Fiscal(QWidget *owner = nullptr);

    // ---- Inputs ----
    bool Procura_Com_TreeView = false;
    bool Exibe_Arvore_NF = true;
    bool Seleciona_Capa = false;
    int Terceiro = 0; // also an output: the "..." button sets it
    int ID_Empresa_NF_Transferencia_Ativo = 0;
    int ID_Terceiro_NF_Transferencia_Ativo = 0;
    bool Nao_Permitir_Filtro_de_NF_de_Entrada = false;
    QString ID_Entrada_Saida_Selecionados;

    // ---- Outputs ----
    QString Sentenca_SQL;
    bool Item_Selecionado = false;
    QString Identificador;
    int ID_Serie_Selecionada = 0;
    int ID_Nota_Fiscal_Selecionada = 0;
    int ID_Nota_Fiscal_Item_Selecionado = 0; // 0 for an invoice node
    int ID_Empresa_Selecionada = 0;

    vx::ClientDataSet cdsFA_Status_Faturamento{QStringLiteral("cdsFA_Status_Faturamento")};
    vx::ClientDataSet cdsPG_Entrada_Saida{QStringLiteral("cdsPG_Entrada_Saida")};

    QLineEdit *edtCliente = nullptr;
    QPushButton *btnProcura_Cliente = nullptr;
    vx::DBDateEdit *dtpData_Inicial = nullptr;
    vx::DBDateEdit *dtpData_Final = nullptr;
    QLineEdit *edtSerie = nullptr;
    QLineEdit *edtNumero_NF = nullptr;
    vx::DBLookupComboBox *dblkpStatus_Faturamento = nullptr;
    QLineEdit *edtCodigo_Material_Cliente = nullptr;
    QLineEdit *edtPedido_Compra_Cliente = nullptr;
    QLineEdit *edtPedido_Venda = nullptr;
    QLineEdit *edtCarregamento = nullptr;
    QCheckBox *chkNF_Entrada = nullptr;
    QLabel *lblTipo_Entrada_Saida = nullptr;
    vx::DBLookupComboBox *dblkpEntrada_Saida = nullptr;
    QPushButton *btnFiltrar = nullptr;
    QTreeWidget *TreeNF = nullptr;

    // Fills the customer's name from Terceiro.
    void Carregar_Nome_do_Cliente();
    void edtSerieExit();
    void btnProcura_ClienteClick();
    void btnFiltrarClick();
    void chkNF_EntradaClick();
    // The hidden key list: one key per tree node, in node order.
    QStringList lboxNumerosNF() const { return keys(); }

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;
    void nodeChosen(QTreeWidgetItem *node) override;

private:
    struct TNo_NF {
        int ID_Serie = 0;
        int ID_Nota_Fiscal = 0;
        int ID_Nota_Fiscal_Item = 0;
        int ID_Empresa = 0;
        bool Item = false;
    };

    void Carregar_Tipos();
    Criterios_Procura_NF Criterios() const;
    bool Algum_Criterio() const;
    void Montar_Arvore(const QString &Sentenca);

    int ID_Serie_Digitada = 0;
    bool Comportamento_76 = false;
    std::vector<TNo_NF> Nos;
};
