#pragma once
// "e-CredAC - Simplificado": the simplified accumulated-ICMS-credit file of São Paulo (layout
// LASIMCA). One parameter record per company and month; "&Processar" has the server build the
// period's items from the exit book, which the item grid's own toolbar lets the user correct;
// "&Gerar Excel" lists them in a workbook and "Gerar &Arquivo e-CredAC" writes the file.
// The item grid and the record are never edited at once.

#include "client/tax/Janela_GIA.h"

class QComboBox;
class QPushButton;
class QToolButton;
namespace vx {
class DirectoryEdit;
class TextFileOutput;
class XlsxSheet;
} // namespace vx

class TfrmLF_eCredAC_Simplificado : public TfrmLF_GIA_Padrao {
public:
    explicit TfrmLF_eCredAC_Simplificado(QWidget *owner = nullptr);

    vx::ClientDataSet cdsLF_eCredAC_Simplificado{QStringLiteral("cdsLF_eCredAC_Simplificado")};

    QComboBox *cbFinalidade_Arquivo = nullptr;
    QPushButton *btnProcessar = nullptr;
    QPushButton *btnGerar_Excel = nullptr;
    QPushButton *btnGerar_Arquivo = nullptr;
    vx::DirectoryEdit *fneArquivo = nullptr;
    QToolButton *btnAlterar_Item = nullptr;
    QToolButton *btnConfirmar_Item = nullptr;
    QToolButton *btnCancelar_Item = nullptr;
    Grade *Grade_Itens = nullptr;

    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnconfirmarClick() override;
    void btnProcessarClick();
    void btnAlterar_ItemClick();
    void btnConfirmar_ItemClick();
    void btnCancelar_ItemClick();
    void btnGerar_ExcelClick();
    void btnGerar_ArquivoClick();

    // Whether the item grid is being edited.
    bool Editando_Itens() const { return Editando_Itens_; }

protected:
    void Registro_Mudou() override;

private:
    bool Existem_Itens() const;
    void Botoes_Itens();
    void Preencher_Planilha(vx::XlsxSheet &Planilha);
    void Escrever_Arquivo(vx::TextFileOutput &Saida);

    bool Editando_Itens_ = false;
    QString Ordem_Itens_;
};
