#pragma once
// The search of the merchandise book: the criteria of one type of document (entries or exits)
// of the current company. "Filtrar" leaves the select of the rows that meet every criterion
// given in sSQL_de_Retorno (also a property of that name at closing) and closes; closed
// otherwise, the text is empty and the book keeps its rows.

#include "platform/dataset/ClientDataSet.h"

#include <QDialog>
#include <QString>

class QComboBox;
class QLineEdit;
class QPushButton;
namespace vx {
class DBDateEdit;
class DBLookupComboBox;
} // namespace vx

class TfrmLF_Mercadoria_Procura : public QDialog {
public:
    explicit TfrmLF_Mercadoria_Procura(QWidget *owner = nullptr);

    // ---- Public fields ----
    int ID_Terceiro_Selecionado = 0; // 0: none picked
    QString sSQL_de_Retorno;

    vx::ClientDataSet cdsPG_Entrada_Saida{QStringLiteral("cdsPG_Entrada_Saida")};
    vx::ClientDataSet cdsPG_Pais{QStringLiteral("cdsPG_Pais")};
    vx::ClientDataSet cdsPG_Estado{QStringLiteral("cdsPG_Estado")};

    QComboBox *cbTipo_de_Documento = nullptr; // "Entrada" / "Saída"
    vx::DBDateEdit *edtData_Entrada_ou_Saida_Inicial = nullptr, *edtData_Entrada_ou_Saida_Final = nullptr;
    QLineEdit *edtNumero_Documento = nullptr, *edtNF_Serie = nullptr, *edtNF_Numero = nullptr;
    vx::DBDateEdit *edtData_de_Emissao_Inicial = nullptr, *edtData_de_Emissao_Final = nullptr;
    vx::DBLookupComboBox *dblkpID_Entrada_Saida = nullptr;
    QLineEdit *edtTerceiro = nullptr;
    QPushButton *btnProcura_Terceiro = nullptr;
    vx::DBLookupComboBox *RxDBLComboPG_Pais = nullptr, *RxDBLComboPG_Estado = nullptr;
    QLineEdit *edtObservacao = nullptr;
    QPushButton *btnFiltrar = nullptr;

    void RxDBLComboPG_PaisChange();
    void btnProcura_TerceiroClick();
    void btnFiltrarClick();
    void done(int result) override;
};
