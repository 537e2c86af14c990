#pragma once
// The codes the system's rows carry (statuses, behaviours), one declaration each: windows,
// file writers and the server name them from here instead of keeping a number of their own.
// Each code keeps its register's meaning in Portuguese; docs/domain.md says where a new one goes.

namespace vx::domain {

// CA_Comportamento: what a user may do beyond his menu rights (CA_Entidade_Comportamento).
namespace Comportamento {
constexpr int Incluir_Notas_Fiscais = 2;                // incluir, emitir e finalizar notas fiscais
constexpr int Informacoes_Fiscais_Terceiro = 4;         // informações fiscais do terceiro
constexpr int Enderecos_Terceiro = 5;                   // endereços (de entrega) do terceiro
constexpr int Alterar_Terceiro = 6;                     // alterar terceiro
constexpr int Excluir_Terceiro = 7;                     // excluir terceiro
constexpr int Incluir_Terceiro = 8;                     // incluir terceiro
constexpr int Alterar_Representantes_Terceiro = 9;      // alterar representantes do terceiro
constexpr int Liberar_Certificados = 10;                // liberar certificados de qualidade
constexpr int Ficha_Tecnica_Cliente = 11;               // ficha técnica do cliente
constexpr int Todos_os_Representantes = 12;             // filtrar terceiros: ver os clientes de todos os representantes
constexpr int Liberar_PV_para_Expedicao = 13;           // liberar pedido de venda para expedição
constexpr int Certificados_do_Lote = 14;                // certificados do lote
constexpr int Certificados_da_Nota_Fiscal = 15;         // certificados da nota fiscal
constexpr int Incluir_Pedidos_de_Compra = 16;           // incluir pedidos de compra (material produtivo)
constexpr int Cancelar_Contratos_de_Compra = 17;        // cancelar contratos de compra ativos
constexpr int Liquidar_Item_PC_Produtivo = 18;          // liquidar item de pedido de compra produtivo
constexpr int Vincular_PV_a_PC_Finalizado = 19;         // vincular pedido de venda a pedido de compra finalizado
constexpr int Cancelar_Recebimentos = 21;                // cancelar recebimentos de qualquer data
constexpr int Cancelar_Recebimento_OP = 22;             // cancelar recebimento de ordem de produção
constexpr int Ordens_de_Separacao = 23;                 // incluir, alterar e excluir ordens de separação
constexpr int Concluir_OS = 24;                         // concluir ordem de separação
constexpr int Pesquisar_Solicitacoes_de_Verba = 25;     // pesquisar todas as solicitações de verba da empresa
constexpr int Incluir_Titulos = 26;                     // incluir títulos
constexpr int Alterar_Titulos = 27;                     // alterar títulos
constexpr int Cadastrar_Certificados = 28;              // cadastrar certificados
constexpr int Imprimir_Extrato_Comissoes = 29;          // imprimir o extrato de comissões por representante
constexpr int Prioridade_de_Processo = 30;              // prioridade de processo
constexpr int Confirmar_Datas_Entrega_PV = 31;          // confirmar datas de entrega do pedido de venda
constexpr int Alterar_Data_do_Certificado = 33;         // alterar data do certificado
constexpr int Ver_Valores_Unitarios = 34;               // ver valores unitários
constexpr int Inserir_Novo_Produto = 35;                // inserir novo produto
constexpr int Copiar_Direitos = 36;                     // copiar direitos entre entidades
constexpr int Liquidar_Item_PC_Improdutivo = 37;        // liquidar item de pedido de compra improdutivo
constexpr int Reservas_de_PV = 38;                      // reservas de lotes para pedidos de venda
constexpr int Alterar_Item_PC_Liquidado = 39;           // alterar item de pedido de compra liquidado
constexpr int Concluir_Carregamentos = 40;              // concluir carregamentos
constexpr int Incluir_Carregamentos = 41;               // incluir carregamentos
constexpr int Cancelar_Solicitacao_NF = 42;             // cancelar solicitação de nota fiscal
constexpr int Cancelar_Carregamentos = 43;              // cancelar carregamentos
constexpr int Imprimir_Posicao_de_Entrega = 44;         // imprimir posição de entrega
constexpr int Alterar_Tipos_Terceiro = 45;              // alterar tipos do terceiro
constexpr int Tolerancia_Liquidacao_PV = 46;            // tolerância de liquidação do pedido de venda
constexpr int Cancelar_OE = 47;                         // cancelar ordem de expedição
constexpr int Ocultar_Precos_PV = 48;                   // ocultar preços do pedido de venda
constexpr int Alterar_OP_em_Pedido_Compras = 49;        // alterar ordem de produção em pedido de compras
constexpr int Cancelar_OS = 50;                         // cancelar ordem de separação
constexpr int Processar_Notas_Fiscais = 52;             // processar (alterar, cancelar) notas fiscais
constexpr int Alterar_PV_Aprovados = 53;                // alterar pedidos de venda aprovados
constexpr int Alterar_Lotes = 54;                       // alterar lotes
constexpr int Situacao_Entrega_PV = 55;                 // situação da entrega do pedido de venda
constexpr int Alteracao_Especial_Preco_PV = 56;         // alteração especial de preço do pedido de venda
constexpr int Cancelar_Entrega_PV = 58;                 // cancelar entrega do pedido de venda
constexpr int Liquidar_Entrega_PV = 59;                 // liquidar entrega do pedido de venda
constexpr int Ordens_de_Expedicao = 60;                 // ordens de expedição
constexpr int Alterar_Complemento_de_Lotes = 61;        // alterar complemento de lotes
constexpr int Filtrar_Todos_os_Contratos = 63;          // procurar os contratos de compra de todos os usuários
constexpr int Exceder_Limite_de_Sucata = 64;            // exceder limite de sucata (subproduto)
constexpr int Recebimentos = 66;                         // incluir, alterar e excluir recebimentos; cancelar os do dia
constexpr int Abrir_Titulo_da_Posicao = 67;             // abrir o título a partir da posição financeira do terceiro
constexpr int Vencimento_Anterior_a_Hoje = 68;          // receber títulos com vencimento anterior a hoje
constexpr int Editar_Descricao_do_Produto = 69;         // editar descrição do produto
constexpr int Abrir_Reservas_de_Lotes = 71;             // abrir reservas de lotes
constexpr int Aprovar_PV_Diretoria = 74;                // aprovar pedido de venda pela diretoria
constexpr int Data_para_Entrega_PV = 75;                // data para entrega do pedido de venda
constexpr int Tipos_de_PV_Nao_Disponiveis = 76;         // tipos de pedido de venda não disponíveis (empresa parceira)
constexpr int Reservar_sem_Representante = 77;          // reservar sem representante
constexpr int Data_de_Emissao_da_NF = 78;                // data de emissão e notas fiscais de outro emissor
constexpr int Portaria_em_NF_Finalizada = 79;           // portaria em nota fiscal finalizada
constexpr int Faturamento_Outra_Empresa = 80;           // faturar por outra empresa
constexpr int Manutencao_de_Tolerancias = 81;           // manutenção de tolerâncias
constexpr int Cancelar_Processo_de_OP = 82;             // cancelar processo de ordem de produção
constexpr int Visualizar_NFs_Saida_Portaria = 83;       // visualizar notas fiscais de saída da portaria
constexpr int Aprovar_Diferencas_de_Pesagem = 84;       // aprovar diferenças de pesagem
constexpr int Cancelar_Titulos = 86;                    // cancelar títulos
constexpr int Imprimir_OE = 87;                         // imprimir ordem de expedição
constexpr int Alterar_Comissao_Item_PV = 88;            // alterar comissão do item do pedido de venda
constexpr int Cancelar_Itens_Solicitacao_Verba = 89;    // cancelar itens de solicitações de verba
constexpr int Cancelar_Bordero = 90;                    // cancelar borderô já remetido
constexpr int Cancelar_Movimento_Finalizado = 91;       // cancelar movimento financeiro já finalizado
constexpr int Somente_Contas_a_Pagar = 92;              // títulos: somente contas a pagar (sem as espécies 1, 2 e 3)
constexpr int Somente_Contas_a_Receber = 93;            // títulos: somente contas a receber (sem as espécies 5 e 6)
constexpr int Abatimento_de_Titulos = 94;               // conceder abatimento em títulos
constexpr int Solicitar_Baixa_de_Titulos = 95;          // solicitar baixa de títulos ao banco
constexpr int Condicao_para_Vendas = 96;                // condições de pagamento para vendas
constexpr int Devolver_PV_ao_Emissor = 98;              // devolver pedido de venda ao emissor
constexpr int Supervisor_Financeiro = 99;               // supervisor financeiro: valor nominal, reparcelamento, avisos de vencimento
constexpr int Livros_Fiscais_Modo_Estendido = 100;    // modo estendido dos livros fiscais
constexpr int Produtos_Restritos = 101;                 // produtos restritos
constexpr int Visualizar_Representantes_Terceiro = 102; // visualizar representantes do terceiro
constexpr int Identidade_do_Layout_Bancario = 103;      // banco, espécie, direção e itens dos layouts bancários
constexpr int Imprimir_Lista_de_Estoque = 104;          // imprimir lista de estoque
constexpr int Info_Financeira_Terceiro = 105;           // informação financeira do terceiro
constexpr int Liberar_Valor_Minimo_Duplicata = 106;     // liberar valor mínimo de duplicata
constexpr int Cliente_de_Programacao = 108;             // cliente de programação
constexpr int Excluir_Reservas_de_PV = 109;             // excluir reservas de pedido de venda
constexpr int Imprimir_Notas_Fiscais = 110;             // imprimir notas fiscais
constexpr int Custo_do_Frete_da_NF = 111;               // custo do frete da nota fiscal
constexpr int Baixa_por_Requisicao = 112;               // baixa por requisição
constexpr int Tesouraria_Somente_Avisos_Debito = 113;   // tesouraria: somente inclusão de aviso de débito e débito em conta
constexpr int Imprimir_Consumo_de_Material = 115;       // imprimir consumo de material
constexpr int Imprimir_Duplicata_Liquidada = 116;        // imprimir duplicata liquidada como em aberto
constexpr int Alterar_Despesa_ou_Centro_Custo = 117;    // alterar despesa ou centro de custo
constexpr int Imprimir_Certificado_Avulso = 119;        // imprimir certificado avulso
constexpr int Lancamento_Despesas_e_Taxas = 120;        // lançamento de despesas e taxas
constexpr int Imprimir_Reservas_de_Lotes = 121;         // imprimir reservas de lotes
constexpr int Dias_Minimos_para_Bordero = 122;          // alterar os dias mínimos para borderô
constexpr int Exportar_Extrato_de_Conta = 123;          // exportar extrato de conta
constexpr int Plano_de_Contas = 125;                    // plano de contas
constexpr int Relatorio_Carga_Maquinas = 127;           // relatório de carga de máquinas
constexpr int Alterar_Perc_Maximo_SubProduto = 128;     // alterar percentual máximo de geração de subproduto
constexpr int Lucratividade_do_Carregamento = 130;      // lucratividade do carregamento
constexpr int Imprimir_Carregamentos_Concluidos = 134;  // imprimir carregamentos concluídos
constexpr int Peso_por_Peca_fora_da_FT = 135;           // peso por peça fora da ficha técnica
constexpr int Trocar_Lote_LCG_OS = 136;                 // trocar lote LCG da ordem de separação
constexpr int Custo_do_Frete_Limitado = 137;            // custo do frete limitado
constexpr int Ver_Todas_as_Cotacoes = 138;              // ver todas as cotações
constexpr int Bloquear_Impressao_Etiquetas = 139;       // impressão de etiquetas bloqueada
constexpr int Escolher_Qualidade_na_Procura = 140;      // escolher qualidade na procura
constexpr int Alterar_Lote_do_Fornecedor = 141;         // alterar lote do fornecedor
constexpr int Finalizar_NF_124_125_sem_902_925 = 142;   // finalizar NF 124/125 sem 902/925
constexpr int Comissoes_do_Terceiro = 143;              // comissões do terceiro
constexpr int Aprovar_Movto_Estoque = 144;              // aprovar movimento de estoque (todos os produtos)
constexpr int Liberar_PPAP = 145;                       // liberar PPAP da ficha técnica do produto
constexpr int Estornar_Finalizacao = 146;               // estornar finalização de processo
constexpr int Alterar_Tipo_Ativo_Imobilizado = 147;     // alterar tipo ativo imobilizado
constexpr int Alterar_Recurso_Processo_Concluido = 148; // alterar recurso de processo concluído
constexpr int Saldos_Contabeis = 149;                   // incluir, alterar e excluir saldos mensais das contas contábeis
constexpr int Alterar_Valor_Depreciacao = 150;          // alterar valor de depreciação de ativo fixo
constexpr int Ordem_de_Corte_Terceiros = 151;           // ordem de corte de terceiros na ficha técnica do cliente
constexpr int Data_da_Baixa_Ativo_Fixo = 152;           // preencher ou retirar a data da baixa do ativo fixo
constexpr int Aprovar_Pedidos_de_Compra = 153;          // aprovar pedidos de compra
constexpr int Aprovar_Solicitacoes_de_Verba = 154;      // aprovar e reprovar solicitações de verba
constexpr int Imprimir_Carteira_de_Compras = 155;       // imprimir carteira de compras
constexpr int Imprimir_Consumo_Materia_Prima = 156;     // imprimir consumo por matéria prima
constexpr int Encerrar_Inventario_Eletronico = 157;     // encerrar inventário eletrônico
constexpr int Lote_Fornecedor_na_Etiqueta = 158;        // lote do fornecedor na etiqueta (ficha técnica do cliente)
constexpr int Ver_Comissao_Item_PV = 159;               // ver comissão do item do pedido de venda
constexpr int Comissao_do_PV = 160;                     // comissão do pedido de venda
constexpr int Alterar_Qtde_Cotacao_Fechada = 161;       // alterar quantidade de cotação fechada
constexpr int Reservas_PV_Todas_Empresas = 162;         // reservas de pedido de venda de todas as empresas
constexpr int Aprovacao_de_Credito_PV = 163;            // aprovação de crédito do pedido de venda
constexpr int Cobranca_do_Terceiro = 164;               // condições de cobrança do terceiro (posição financeira)
constexpr int Triagem_Analise_de_Credito = 165;         // triagem de análise de crédito
constexpr int Analise_de_Credito = 166;                 // análise de crédito
constexpr int Dados_Restritos_de_Credito = 167;         // dados restritos de crédito
constexpr int Alterar_com_Recebimento_Parcial = 168;    // alterar processo/pedido de compra parcialmente recebido
constexpr int Historico_Financeiro = 169;               // histórico financeiro
constexpr int Ordem_de_Producao = 170;                  // incluir, alterar e excluir ordem de produção
constexpr int Tipos_de_Entrada_Saida = 171;             // tipos de entrada/saída
constexpr int Alterar_ICMS_Classificacao_Fiscal = 172;  // alterar ICMS da classificação fiscal
constexpr int Depto_Fiscal_Solicitacao_NF = 173;        // departamento fiscal da solicitação de NF
constexpr int Condicao_Pagamento_Especial = 174;        // condição de pagamento especial
constexpr int Faturamento_Antecipado = 175;             // faturamento antecipado
constexpr int Banco_Bordero = 176;                      // banco do borderô
} // namespace Comportamento

// PG_Destino_Venda: destinations of a sale whose number a rule relies on.
namespace Destino_Venda {
constexpr int Deducao_de_7 = 5; // o valor perde 7 % antes dos impostos
} // namespace Destino_Venda

// VD_Status_Pedido: the sales order's travel from its issue to its invoice.
namespace Status_Pedido_Venda {
constexpr int Nao_Finalizado = 1;             // não finalizado
constexpr int Aguardando_Aprov_Gerencia = 2;  // aguardando aprovação da gerência
constexpr int Aguardando_Aprov_Credito = 3;   // aguardando aprovação do crédito
constexpr int Aguardando_Aprov_Diretoria = 4; // aguardando aprovação da diretoria
constexpr int Encerrado = 5;                  // encerrado
constexpr int Reprovado_Gerencia = 6;         // reprovado pela gerência
constexpr int Reprovado_Credito = 7;          // reprovado pelo crédito
constexpr int Reprovado_Diretoria = 8;        // reprovado pela diretoria
constexpr int Aprovado = 9;                   // aprovado
constexpr int Faturado = 10;                  // faturado
} // namespace Status_Pedido_Venda

// VD_Status_Pedido_Item: a sales order line.
namespace Status_Pedido_Item {
constexpr int Pendente = 1;  // pendente (ativo)
constexpr int Cancelado = 2; // cancelado
constexpr int Atendido = 3;  // atendido
} // namespace Status_Pedido_Item

// VD_Status_Pedido_Item_Entrega: a delivery of a sales order line.
namespace Status_Entrega_PV {
constexpr int Ativa = 1;     // ativa
constexpr int Liquidada = 2; // liquidada
constexpr int Cancelada = 3; // cancelada
} // namespace Status_Entrega_PV

// VD_Status_Cotacao: a sales quotation.
namespace Status_Cotacao_Venda {
constexpr int Aberta = 1;        // aberta
constexpr int Cancelada = 2;     // cancelada
constexpr int Pedido_Gerado = 3; // pedido gerado
} // namespace Status_Cotacao_Venda

// VD_Status_Contato: a sales contact.
namespace Status_Contato {
constexpr int Aberto = 1;             // aberto
constexpr int Cotacao_Realizada = 2;  // cotação realizada
constexpr int Retorno_Agendado = 3;   // retorno agendado
constexpr int Encerrado = 4;          // encerrado
} // namespace Status_Contato

// FA_Status_Faturamento: an invoice.
namespace Status_Faturamento {
constexpr int Nao_Finalizada = 1;                // não finalizada
constexpr int Ativa = 2;                         // ativa
constexpr int Ativa_Impressao_Efetuada = 3;      // ativa - impressão efetuada
constexpr int Cancelada = 5;                     // cancelada
constexpr int Aguardando_Autorizacao_SEFAZ = 6;  // aguardando autorização da SEFAZ
constexpr int Rejeitada_SEFAZ = 7;               // rejeitada pela SEFAZ
constexpr int Denegada_SEFAZ = 8;                // denegada pela SEFAZ
constexpr int Aguardando_Cancelamento_SEFAZ = 10; // aguardando cancelamento na SEFAZ
} // namespace Status_Faturamento

// LF_Status_Mercadoria: a row of the merchandise book.
namespace Status_Mercadoria {
constexpr int Ativa = 1;     // ativa
constexpr int Inativa = 2;   // inativa (modo estendido)
constexpr int Cancelada = 3; // cancelada
constexpr int Duplicada = 4; // duplicada (modo estendido)
} // namespace Status_Mercadoria

// FA_Status_Solicitacao_NF: an invoice request.
namespace Status_Solicitacao_NF {
constexpr int Aberta = 1;              // aberta
constexpr int Finalizada = 2;          // finalizada (aguardando o departamento fiscal)
constexpr int Aguardando_Gerencia = 3; // aguardando gerência
constexpr int Aprovada = 4;            // aprovada
constexpr int Faturada = 5;            // faturada
constexpr int Cancelada = 6;           // cancelada
constexpr int Reprovada = 7;           // reprovada
} // namespace Status_Solicitacao_NF

// FA_Status_Carregamento: a truck loading.
namespace Status_Carregamento {
constexpr int Nao_Finalizado = 1; // não finalizado
constexpr int Finalizado = 2;     // finalizado
constexpr int Concluido = 3;      // concluído
constexpr int Faturado = 4;       // faturado
constexpr int Cancelado = 5;      // cancelado
} // namespace Status_Carregamento

// FA_Status_Carta_Correcao: an NF-e correction letter.
namespace Status_Carta_Correcao {
constexpr int Em_Digitacao = 1;         // em digitação
constexpr int Aprovada = 2;             // aprovada
constexpr int Autorizada_SEFAZ = 3;     // autorizada pela SEFAZ
constexpr int Aguardando_Aprovacao = 4; // aguardando aprovação
constexpr int Reprovada = 5;            // reprovada
} // namespace Status_Carta_Correcao

// PR_Status_Ordem_Producao: a production order.
namespace Status_Ordem_Producao {
constexpr int Em_Aberto = 1;  // em aberto
constexpr int Finalizada = 2; // finalizada
constexpr int Concluida = 3;  // concluída
constexpr int Cancelada = 4;  // cancelada
} // namespace Status_Ordem_Producao

// PR_Status_Processo: a process of a production order.
namespace Status_Processo_OP {
constexpr int Pendente = 1;            // pendente
constexpr int Aguardando_Execucao = 2; // aguardando execução
constexpr int Finalizado = 3;          // finalizado
constexpr int Cancelado = 4;           // cancelado
} // namespace Status_Processo_OP

// PR_Status_Ordem_Separacao: a separation order.
namespace Status_Ordem_Separacao {
constexpr int Nao_Finalizada = 1; // não finalizada
constexpr int Finalizada = 2;     // finalizada
constexpr int Concluida = 3;      // concluída
constexpr int Cancelada = 4;      // cancelada
} // namespace Status_Ordem_Separacao

// PR_Status_Ordem_Separacao_Item: an item of a separation order.
namespace Status_Item_Separacao {
constexpr int Ativo = 1;     // ativo
constexpr int Cancelado = 2; // cancelado
} // namespace Status_Item_Separacao

// PR_Status_Expedicao: an expedition order.
namespace Status_Expedicao {
constexpr int Pronta = 1;              // pronta para expedição
constexpr int Expedida = 2;            // expedida
constexpr int Cancelada = 3;           // cancelada
constexpr int Aguardando_Credito = 4;  // aguardando liberação de crédito
} // namespace Status_Expedicao

// CO_Status_Requisicao and CO_Status_Requisicao_Item: a purchase requisition and its items.
namespace Status_Requisicao_Compra {
constexpr int Em_Digitacao = 1;         // em digitação
constexpr int Aguardando_Aprovacao = 2; // aguardando aprovação
constexpr int Aprovada = 3;             // aprovada
constexpr int Reprovada = 4;            // reprovada
} // namespace Status_Requisicao_Compra
namespace Status_Item_Requisicao_Compra {
constexpr int Ativo = 1;     // ativo
constexpr int Cancelado = 2; // cancelado
} // namespace Status_Item_Requisicao_Compra

// CO_Status_Cotacao and CO_Status_Cotacao_Item: a purchase quotation and its items.
namespace Status_Cotacao_Compra {
constexpr int Nao_Finalizada = 1;       // não finalizada
constexpr int Aguardando_Aprovacao = 2; // aguardando aprovação
constexpr int Aprovada = 3;             // aprovada
constexpr int Pedido_Gerado = 4;        // pedido gerado
constexpr int Reprovada = 5;            // reprovada
constexpr int Cancelada = 6;            // cancelada
} // namespace Status_Cotacao_Compra
namespace Status_Item_Cotacao_Compra {
constexpr int Ativo = 1;     // ativo
constexpr int Cancelado = 2; // cancelado
} // namespace Status_Item_Cotacao_Compra

// CO_Status_Contrato and CO_Status_Contrato_Item_Receb: a purchase contract and the receipts
// scheduled under it.
namespace Status_Contrato_Compra {
constexpr int Nao_Finalizado = 1;       // não finalizado
constexpr int Aguardando_Aprovacao = 2; // aguardando aprovação
constexpr int Ativo = 3;                // ativo
constexpr int Reprovado = 4;            // reprovado
constexpr int Cancelado = 5;            // cancelado
} // namespace Status_Contrato_Compra
namespace Status_Recebimento_Contrato {
constexpr int Aguardando_Aprovacao = 1; // aguardando aprovação
constexpr int Aprovado = 2;             // aprovado
constexpr int Reprovado = 3;            // reprovado
} // namespace Status_Recebimento_Contrato

// CE_Status_Solicitacao_Movto_Estoque: a request for a stock movement.
namespace Status_Solicitacao_Movto_Estoque {
constexpr int Nova = 1;                 // nova
constexpr int Aguardando_Aprovacao = 2; // aguardando aprovação (finalizada)
constexpr int Aprovada = 3;             // aprovada
constexpr int Reprovada = 4;            // reprovada
} // namespace Status_Solicitacao_Movto_Estoque

// VD_Status_Ficha_Tec_Cliente_Produto: a customer's product technical sheet.
namespace Status_Ficha_Tec_Cliente_Produto {
constexpr int Em_Elaboracao = 1;              // em elaboração
constexpr int Aguardando_Aprov_Gerencia = 2;  // aguardando aprovação da gerência
constexpr int Aguardando_Aprov_Diretoria = 3; // aguardando aprovação da diretoria
constexpr int Aprovada = 4;                   // aprovada
constexpr int Reprovada_Gerencia = 5;         // reprovada pela gerência
constexpr int Reprovada_Diretoria = 6;        // reprovada pela diretoria
} // namespace Status_Ficha_Tec_Cliente_Produto

// PR_Status_Ordem_Producao_Receb: the receipt of a production order's output.
namespace Status_Recebimento_OP {
constexpr int Em_Aberto = 1; // em aberto
constexpr int Ativo = 2;     // ativo (finalizado)
constexpr int Cancelado = 3; // cancelado
} // namespace Status_Recebimento_OP

// CQ_Status_Inspecao and CQ_Status_Certificado: quality inspections and certificates.
namespace Status_Inspecao {
constexpr int Aguardando_Inspecao = 1;  // aguardando inspeção
constexpr int Inspecao_Concluida = 2;   // inspeção concluída
constexpr int Em_Analise_Laboratorio = 3; // em análise no laboratório
} // namespace Status_Inspecao
namespace Status_Certificado {
constexpr int Aguardando_Liberacao = 1; // aguardando liberação
constexpr int Liberado = 2;             // liberado
} // namespace Status_Certificado

// CE_Status_Solicitacao_Transf_Almoxarifado: a request to move stock between warehouses.
namespace Status_Transf_Almoxarifado {
constexpr int Aberta = 1;    // aberta
constexpr int Concluida = 2; // concluída
} // namespace Status_Transf_Almoxarifado

// FA_Status_Nota_Fiscal_Inutilizacao: the disablement of an NF-e number.
namespace Status_NF_Inutilizacao {
constexpr int Registrada = 1; // registrada
constexpr int Finalizada = 2; // finalizada (enviada à SEFAZ)
constexpr int Homologada = 3; // homologada
constexpr int Rejeitada = 4;  // rejeitada
} // namespace Status_NF_Inutilizacao

// FI_Status_Titulo: a title's life.
namespace Status_Titulo {
constexpr int Ativo = 1;          // ativo (em aberto)
constexpr int Cancelado = 2;      // cancelado
constexpr int Liquidado = 3;      // liquidado
constexpr int Em_Movimento = 4;   // incluído dentro de um movimento de tesouraria
} // namespace Status_Titulo

// FI_Especie_Titulo: the species whose number a rule relies on.
namespace Especie_Titulo {
constexpr int Duplicata_a_Receber = 1;     // duplicatas a receber
constexpr int Cheque_a_Receber = 2;        // cheques a receber
constexpr int Duplicata_de_Terceiros = 3;  // duplicatas de terceiros
constexpr int Aviso_de_Credito = 4;        // avisos de crédito
constexpr int Titulo_a_Pagar = 5;          // títulos a pagar
constexpr int Cheque_Emitido = 6;          // cheques emitidos
constexpr int Aviso_de_Debito = 8;         // avisos de débito
} // namespace Especie_Titulo

// FI_Status_Movimento: a treasury movement is open until finalised.
namespace Status_Movimento {
constexpr int Nao_Finalizado = 1; // não finalizado
constexpr int Finalizado = 2;     // finalizado
} // namespace Status_Movimento

// FI_Tipo_Movimento: the movement types whose sides must balance to be finalised.
namespace Tipo_Movimento {
constexpr int Saldo_Inicial = 1;        // saldo inicial de conta
constexpr int Transferencia = 3;        // transferência de títulos (remessa de borderô e seu cancelamento)
constexpr int Baixa_Manual = 4;         // baixa manual de títulos
constexpr int Tesouraria = 6;           // tesouraria
constexpr int Baixa_Eletronica = 7;     // baixa eletrônica de títulos
} // namespace Tipo_Movimento

// FI_Tipo_Movimento_Item: the kinds of movement line the write-off windows and the server's
// posting name.
namespace Tipo_Movimento_Item {
constexpr int Titulos_de_Terceiros = 2;       // títulos de terceiros recebidos
constexpr int Remessa_de_Titulos = 7;         // títulos remetidos (borderô)
constexpr int Baixa_Titulos_a_Receber = 4;    // baixa de títulos a receber
constexpr int Inclusao_Aviso_Credito = 13;    // inclusão de aviso de crédito
constexpr int Inclusao_Aviso_Debito = 14;     // inclusão de aviso de débito
constexpr int Baixa_Aviso_Credito = 15;       // baixa de aviso de crédito
constexpr int Baixa_Aviso_Debito = 16;        // baixa de aviso de débito
constexpr int Solicitacao_Verba = 17;         // solicitações de verba pagas
constexpr int Cheques_Emitidos = 20;          // cheques emitidos
constexpr int Cheques_Recebidos = 22;         // cheques recebidos
constexpr int Dinheiro_Recebido = 23;         // dinheiro recebido
constexpr int Pagamento_em_Dinheiro = 24;     // pagamento em dinheiro
constexpr int Receitas_Diversas = 25;         // receitas diversas (a debit on a payment: débito em conta)
constexpr int Credito_em_Conta = 26;          // crédito em conta
constexpr int Despesas_Diversas = 27;         // despesas diversas
constexpr int Reativacao_Titulos_a_Receber = 29; // reativação de títulos a receber
constexpr int Baixa_Titulos_a_Pagar = 28;      // baixa de títulos a pagar
constexpr int Retorno_Bancario = 8;           // retorno bancário eletrônico de títulos
} // namespace Tipo_Movimento_Item

// FI_Status_Solicitacao_Verba and FI_Status_Solicitacao_Verba_Item: a funding request is paid
// once its open items are.
namespace Status_Solicitacao_Verba {
constexpr int Aberta = 1;     // não finalizada, com o seu autor
constexpr int Finalizada = 2; // aguardando o responsável pela assinatura
constexpr int Aprovada = 3; // aprovada
constexpr int Reprovada = 4;  // reprovada
constexpr int Paga = 5;     // paga
} // namespace Status_Solicitacao_Verba
namespace Status_Sol_Verba_Item {
constexpr int Ativo = 1;     // ativo
constexpr int Cancelado = 2; // cancelado
} // namespace Status_Sol_Verba_Item

// FI_Status_Bordero: a remittance batch still to be sent.
namespace Status_Bordero {
constexpr int Aguardando_Envio = 1; // aguardando envio
constexpr int Remetido = 2;         // remetido
constexpr int Cancelado = 3;        // cancelado
} // namespace Status_Bordero

// FI_Instrucao_Bancaria: the return instructions whose processing the server knows.
namespace Instrucao_Bancaria {
constexpr int Entrada_Confirmada = 2; // entrada confirmada
constexpr int Baixa = 3;              // baixa
constexpr int Liquidacao = 4;         // liquidação
} // namespace Instrucao_Bancaria

// FI_Status_Retorno_Bordero: a return line read, then processed.
namespace Status_Retorno_Bordero {
constexpr int Lido = 1;       // lido
constexpr int Processado = 2; // processado
} // namespace Status_Retorno_Bordero

// CT_Lote: the batch types whose numbers the accounting windows and the server rely on.
namespace Lote_Contabil {
constexpr int Recebimentos = 1;          // entries of goods receipts
constexpr int Notas_Fiscais = 2;         // entries of invoices
constexpr int Movimentos_Financeiros = 3; // entries of financial movements
constexpr int Encerramento = 7;          // closing entries
} // namespace Lote_Contabil

// FI_Status_Bordero_Instr_Avulsa: a loose-instruction batch's life.
namespace Status_Bordero_Instr_Avulsa {
constexpr int Aguardando_Envio = 1; // aguardando envio
constexpr int Remetido = 2;         // remetido
constexpr int Cancelado = 3;        // cancelado
} // namespace Status_Bordero_Instr_Avulsa
// FI_Instrucao_Bancaria: the loose instructions, sent to the bank about a title already there.
namespace Instrucao_Avulsa {
constexpr int Primeira = 27;
constexpr int Ultima = 34;
} // namespace Instrucao_Avulsa

// AF_Tipo_Movimento: the type of an asset's movement gives its direction; every sum of an
// asset's value reads these lists.
namespace Tipo_Movimento_Ativo {
constexpr int Inclusao = 1;       // inclusão do bem
constexpr int Depreciacao = 2;    // depreciação (saída)
constexpr int Entrada_Manual = 8; // entrada manual
constexpr int Saida_Manual = 9;   // saída manual
inline constexpr const char *Entradas = "1, 5, 10, 8";
inline constexpr const char *Depreciacoes = "2";
inline constexpr const char *Baixas = "3, 4, 9, 11, 6";   // the exits other than depreciation
inline constexpr const char *Saidas = "3, 4, 9, 2, 11, 6"; // every exit
} // namespace Tipo_Movimento_Ativo

} // namespace vx::domain
