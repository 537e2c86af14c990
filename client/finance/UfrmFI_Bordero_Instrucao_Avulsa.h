#pragma once
// "Remessa Bordero Instrução Avulsa": the current user's loose-instruction batches awaiting
// sending in the current company. A batch gathers titles already remitted to one bank account,
// each with one loose instruction taken in the title picker, and is remitted as a bank file in
// the generator's loose mode, which the server then registers (no movement: a loose instruction
// moves no value). A remitted batch's file can be written again, or the batch cancelled
// (behaviour 90); a batch not yet sent can be deleted. Every reply of the server is read: a
// refusal is shown, and a refused remittance leaves no file behind.

#include "client/finance/UfrmFI_Bordero_Padrao.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

class QAction;
class QMenu;
class QPushButton;

namespace vx {
class DBGrid;
} // namespace vx

class TfrmFI_Bordero_Instrucao_Avulsa : public TfrmFI_Bordero_Padrao {
public:
    explicit TfrmFI_Bordero_Instrucao_Avulsa(QWidget *owner = nullptr);
    ~TfrmFI_Bordero_Instrucao_Avulsa() override;

    // The batch whose titles are examined before the file is written.
    int ID_Bordero = 0;

    vx::ClientDataSet cdsFI_Bordero_Instrucao_Avulsa{QStringLiteral("cdsFI_Bordero_Instrucao_Avulsa")};
    vx::ClientDataSet cdsFI_Bordero_Instrucao_Avulsa_Item{QStringLiteral("cdsFI_Bordero_Instrucao_Avulsa_Item")};
    vx::ClientDataSet cdsFI_Status_Bordero_Instr_Avulsa{QStringLiteral("cdsFI_Status_Bordero_Instr_Avulsa")};
    vx::ClientDataSet cdsFI_Especie_Titulo{QStringLiteral("cdsFI_Especie_Titulo")};
    vx::DataSource dsFI_Bordero_Instrucao_Avulsa_Item;

    // ---- Components ----
    vx::DBGrid *dbgItens = nullptr;
    QMenu *pmItens = nullptr;
    QAction *Excluir_Titulos = nullptr, *Incluir_Titulos = nullptr;
    QPushButton *btnRemeter_Bordero_Instrucao_Bancaria = nullptr, *btnRefazer_Remessa_Bordero_Instrucao_Bancaria = nullptr,
                *btnCancelar_Bordero_Instrucao_Bancaria = nullptr;

    // ---- Handlers ----
    void btnFiltrarClick() override;
    void btnProcura_ContaClick();
    void Incluir_TitulosClick();
    void Excluir_TitulosClick();
    void btnRemeter_Bordero_Instrucao_BancariaClick();
    void btnRefazer_Remessa_Bordero_Instrucao_BancariaClick();
    void btnCancelar_Bordero_Instrucao_BancariaClick();

    // The file name through the save dialog, from the layout of the species the batch's title
    // species stands for: the path confirmed, or empty.
    QString Sugere_Nome_Arquivo_Remessa() override;
    // Every title within its layout's name and address lengths, then the file in loose mode;
    // true when it was written whole.
    bool Gerar_Arquivo_de_Remessa(int Numero_do_Bordero);
    // Whether the title's payer name or address is longer than the bank's remittance layout allows.
    bool Verificar_Tamanho_Nome_Endereco(int ID_Titulo);
    bool Verificar_Titulos_Fora_do_Banco() override;

private:
    void Mostrar_Bordero() override;
    void Procurar_Itens_Bordero_Instrucao_Avulsa();
    void Atualizar_Edits();
    void Excluir_Bordero() override;
    // The title names and lengths check; false, with the title named, at the first too long.
    bool Verificar_Tamanhos_dos_Titulos();
};
