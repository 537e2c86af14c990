#pragma once
// Register of electronic inventories: an inventory is registered here, its initial list is
// processed (the server takes the snapshot of the lot balances in its scope and stamps the
// start), and it is closed with behaviour 157. The state follows from the two dates: new,
// registered (no start), in progress (started, not closed) and closed. The reconciliation
// rules its lists share are in client/stock/Inventario_Eletronico.h.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/files/XlsxWorkbook.h"

#include <QString>

#include <functional>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace vx {
class DBEdit;
class DBLookupComboBox;
} // namespace vx

class TfrmCE_Inventario_Eletronico : public TfrmPadraoCadastro {
public:
    explicit TfrmCE_Inventario_Eletronico(QWidget *owner = nullptr);

    // ---- Public fields ----
    // The owner picked in this window for the current record; 0: none picked.
    int ID_Proprietario_Lote = 0;
    // Cell addresses of the totals of the workbooks (such as "C12"), kept between their
    // sheets: written with a block's total row, read by the formulas of a later sheet.
    QString Endereco_Quantidade_Sucata;
    QString Endereco_Valor_Sucata;
    QString Endereco_Quantidade_Materiais_Realmente_Nao_Encontrados_Justificados;
    QString Endereco_Valor_Materiais_Realmente_Nao_Encontrados_Justificados;
    QString Endereco_Quantidade_Materiais_Faltas_Nao_Encontrados_sem_Justificativa;
    QString Endereco_Valor_Materiais_Faltas_Nao_Encontrados_sem_Justificativa;
    QString Endereco_Quantidade_Sobras_Etiquetas_Manuais;
    QString Endereco_Valor_Sobras_Etiquetas_Manuais;
    QString Endereco_Quantidade_Sobras_Eletronicas;
    QString Endereco_Valor_Sobras_Eletronicas;

    // ---- Datasets ----
    vx::ClientDataSet cdsCE_Inventario_Eletronico{QStringLiteral("cdsCE_Inventario_Eletronico")};
    vx::ClientDataSet cdsCE_Grupo_Produto{QStringLiteral("cdsCE_Grupo_Produto")};
    vx::ClientDataSet cdsCE_Subgrupo_Produto{QStringLiteral("cdsCE_Subgrupo_Produto")};
    // Bound to "dspCE_Movimento_Lote": the workbook writers run their selects on it.
    vx::ClientDataSet cdsAuxiliar{QStringLiteral("cdsAuxiliar")};

    // ---- Components ----
    vx::DBEdit *dbedtDescricao_do_Inventario = nullptr;
    QGroupBox *grpData_do_Inventario = nullptr;
    QGroupBox *grpProprietario_Lote = nullptr;
    QLineEdit *edtProprietario_Lote = nullptr;
    QPushButton *btnProprietario_Lote = nullptr;
    QGroupBox *grpProduto = nullptr;
    vx::DBLookupComboBox *dblkpGrupo_Produto = nullptr;
    vx::DBLookupComboBox *dblkpSubGrupo_Produto = nullptr;
    QGroupBox *grpFase_Inicial = nullptr;
    QPushButton *btnProcessar_Lista_Inicial = nullptr;
    QPushButton *btnGerar_Lista_Inicial_Excel = nullptr;
    QGroupBox *grpFase_Final = nullptr;
    QPushButton *btnEncerrar_Inventario = nullptr;
    QPushButton *btnGerar_Lista_Final_Excel = nullptr;

    // ---- Handlers, in the order a user meets them ----
    void FormActivate();
    void btnIncluirClick() override;
    void btnProprietario_LoteClick();
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    // Only a registered inventory may be deleted.
    void btnExcluirClick() override;
    // Opens the list again on the base select and returns to the record it showed.
    void Recarregar_Inventarios();
    void btnProcessar_Lista_InicialClick();
    void btnGerar_Lista_Inicial_ExcelClick();
    void btnEncerrar_InventarioClick();
    void btnGerar_Lista_Final_ExcelClick();

    // ---- The workbooks, written on the sheet being written (Excel_Planilha_de_Trabalho) ----
    // One sheet of the initial list: the scrap sheet (worksheet 2) or the materials sheet
    // (worksheet 1), whose grand total adds the scrap totals.
    void Gerar_Planilha_Lista_Inicial(bool Sucata);
    // The four sheets of the final result: Geral, Sobras, Sobras Manuais and Resumo.
    void Gerar_Planilha_Resultado_Final();
    // A block's heading row, and its rows from Linha_Inicial with the total row after them
    // (returned). Neither flag: a block of sheet Geral.
    void Gravar_Cabecalho_Bloco(int Linha, bool Manual, bool Sobra);
    int Gravar_Linhas_Bloco(int Linha_Inicial, bool Manual, bool Sobra);
    void Formatar_Negrito(const QString &Coluna, int Linha);
    void Formatar_Quantidade(const QString &Coluna, int Linha);
    void Formatar_Valor(const QString &Coluna, int Linha);

protected:
    void changeEvent(QEvent *event) override;

private:
    void cdsCE_Inventario_EletronicoAfterInsert();
    void cdsCE_Inventario_EletronicoAfterScroll();
    // The phase buttons and the groups by the state of the current record.
    void Habilitar_por_Estado();
    // The common frame of both workbook buttons: a workbook of that many sheets written
    // under the wait window, saved in the system folder as "Inventario_<mmyyyy>_<company>"
    // followed by Sufixo, then the success message and the file opened on the desktop.
    void Gerar_Pasta_de_Trabalho(int Planilhas, const QString &Sufixo, const std::function<void()> &Escrever);
    // The worksheet at that position (1-based), named, as the one being written.
    void Ativar_Planilha(int Posicao, const QString &Nome);
    QString Data_Inventario(const QString &Campo) const;

    // The workbook being written (while a workbook button runs) and its current sheet.
    vx::XlsxWorkbook *Excel = nullptr;
    vx::XlsxSheet *Excel_Planilha_de_Trabalho = nullptr;
};
