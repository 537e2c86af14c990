#pragma once
// What the goods and service line windows of a receipt do alike on the server: the next line
// number, whether the receipt has a line of a company, the company command after a saved line,
// and the informed value put back to 0 before a line is changed.

namespace vx {
class ClientDataSet;
} // namespace vx

// The receipt's highest line number (goods and services) + 1; 1 for its first line.
int Proximo_Item_Recebimento(int ID_Recebimento);
bool Recebimento_Tem_Item_da_Empresa(int ID_Recebimento, int ID_Empresa);
// "atualizar_empresa_recebimento": the receipt takes the company of its saved line.
void Enviar_Empresa_Recebimento(int ID_Empresa, int ID_Recebimento);
// The current line's Valor_Mercadoria_Informado written as 0 at once and the receipt's totals
// computed again; a refused write is undone and reported ("Erro ao zerar o valor da
// mercadoria"). Whether it was written.
bool Zerar_Valor_Informado_Linha(vx::ClientDataSet &Linhas, int ID_Recebimento);
