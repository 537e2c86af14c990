-- The initial receipt's entry operations of the head office (a purchase that creates its lot
-- without a purchase order, a purchase that needs one, a transfer from the branch, material
-- sent by the supplier for processing and material received on behalf of a customer), the
-- coatings and protectives of coated material with a galvanised sheet, a supplier and a
-- scheduled-supply customer with the technical sheet of its raw material.
INSERT INTO PG_Entrada_Saida (ID_Entrada_Saida, ID_Empresa, Identificador_CFOP, Tipo_Entrada_Saida, Descricao_Entrada_Saida,
                              Exige_Pedido_de_Compra, Criar_Novo_Lote, Recebimento_Inicial, ID_Conta_Contabil_Debito,
                              ID_Conta_Contabil_Credito, ID_Tipo_Tributacao_IPI, ID_IPI_CST_Grupo, Codigo_Enquadramento_Legal_IPI, Interest_ID_Tipo_Trib_IPI, Interest_ID_IPI_CST_Grupo, Interest_CEnquadr_Legal_IPI, ID_Tipo_Tributacao_ICMS, Codigo_ICMS_CST, Interest_Tipo_Trib_ICMS, Interest_Codigo_ICMS_CST, ID_PIS_COFINS_CST_Grupo, Interest_ID_PIS_COFINS_CST_Grupo, Entrada_Saida_Disponivel, Fornecedor_Proprietario, Descricao_Completa, NF_de_Servicos) VALUES
  (3501, 1, '101', 'E', 'Compra para Industrialização', 'N', 'S', 'S', '11301', '21101', 1, 1, 999, 1, 1, 999, 1, '00', 1, '00', 1, 1, 'S', 'N', 'Compra para Industrialização', 'N'),
  (3502, 1, '102', 'E', 'Compra para Comercialização', 'S', 'S', 'S', '11302', '21101', 1, 1, 999, 1, 1, 999, 1, '00', 1, '00', 1, 1, 'S', 'N', 'Compra para Comercialização', 'N'),
  (3503, 1, '151', 'E', 'Transferência para Industrialização', 'N', 'S', 'S', '11301', '21301', 3, 1, 999, 3, 1, 999, 3, '90', 3, '90', 4, 4, 'S', 'N', 'Transferência para Industrialização', 'N'),
  (3504, 1, '901', 'E', 'Remessa para Industrialização', 'N', 'S', 'S', '51101', '51102', 4, 1, 999, 4, 1, 999, 4, '50', 4, '50', 3, 3, 'S', 'S', 'Remessa para Industrialização', 'N'),
  (3505, 1, '924', 'E', 'Industrialização por Conta e Ordem', 'N', 'S', 'S', '51101', '51102', 4, 1, 999, 4, 1, 999, 4, '50', 4, '50', 3, 3, 'S', 'S', 'Industrialização por Conta e Ordem', 'N');

INSERT INTO CE_Tipo_Protetivo (ID_Tipo_Protetivo, Sigla_Tipo_Protetivo, Descricao_Tipo_Protetivo) VALUES
  (3501, 'OL', 'Oleado'), (3502, 'PS', 'Passivado e Seco');

INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Empresa, ID_Grupo_Produto, ID_SubGrupo_Produto, Descricao_Tipo_Produto,
                             Descricao_Resu_Tipo_Produto, Controle_por_Lote, Descr_Editavel_CadProduto,
                             Validacao_Dimensional_de_Largura, Controle_de_SkipLote) VALUES
  (3501, 1, 4, 1, 'Chapa Galvanizada', 'CHAPA GALV', 'S', 'N', 'N', 'N');

INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto, Codigo_Unidade, Data_Inclusao_Produto, Descricao_Produto,
                        Espessura, Largura, Comprimento, Base, Aba, Abinha, Diametro, ID_Qualidade_Material,
                        Material_Decapado, Efetuar_Controle_de_Estoque, Produto_Disponivel, Codigo_Classif_Fiscal) VALUES
  (3501, 1, 3501, 'TON', '2016-03-01 09:30:00', 'CHAPA GALV SAE 1008 0,95 X 1200,00 X 3000,00', 0.95, 1200, 3000, 0, 0, 0, 0, 1,
   'N', 'S', 'S', 5);

INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, CNPJ_CPF, Tipo_de_Pessoa, Cliente_de_Programacao, ID_Segmento_Mercado, Endereco, Numero, Bairro, CEP, ID_Pais, Codigo_Estado, ID_Municipio, Suspensao_ICMS_Serv_Benef, Suspensao_ICMS_Faturamento, Limite_de_Credito_Seguradora_Negado, EMail_NFE, DDD_Comercial, Telefone_Comercial)
VALUES (3501, 1, 'Usina Sul', 'Usina Siderúrgica do Sul S.A.', '61222333000150', 'J', 'N', 1, 'Avenida das Usinas', 2000, 'Cidade Industrial', '32210000', 55, 31, 3118601, 'N', 'N', 'N', 'nfe@usinasul.example', '31', '30129537'),
       (3502, 1, 'Zavov Aços', 'Aços Zavov Indústria e Comércio Ltda', '71333444000197', 'J', 'S', 1, 'Rua Marechal Deodoro', 850, 'Centro', '09710000', 55, 35, 3548708, 'N', 'N', 'N', 'nfe@zavovacos.example', '11', '30129574');

INSERT INTO VD_Ficha_Tec_Cliente_Produto (ID_Empresa, ID_Terceiro, ID_Produto, Codigo_Material_Cliente, ID_Status_FT_ClienteProduto,
                                          Cod_Materia_Prima_Cliente, Descricao_Material_FT, Espessura_FT, Largura_FT, Comprimento_FT, Base_FT, Aba_FT, Abinha_FT, Diametro_FT, ID_Qualidade_Material_FT, Espessura_Maximo_FT, Espessura_Minimo_FT, Largura_Maximo_FT, Largura_Minimo_FT, Comprimento_Maximo_FT, Comprimento_Minimo_FT, ID_Embalagem, Cod_Tipo_Revestimento, Peso_Maximo_Palete_FT) VALUES
  (1, 3502, 3501, 'ZV-GALV-095', 4, 'ZV095', 'CHAPA GALV SAE 1008 0,95 X 1200,00 X 3000,00', 0.95, 1200, 3000, 0, 0, 0, 0, 1, 0.03, 0.03, 1, 1, 5, 5, 9701, 'Z275', 2);
